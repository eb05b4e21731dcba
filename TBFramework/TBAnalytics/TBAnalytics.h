#pragma once

#include <string>

#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"
#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"
#include "TBFramework/TBAnalytics/SensorsDataManager.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"

namespace TB::Analytics {

// The analytics module and its proxy for the framework. The framework's module registry creates
// the instance; Initialize makes it the process-wide one and readies both services.
class TBAnalytics : public Base::ITBBaseModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBAnalytics";

    TBAnalytics() = default;
    ~TBAnalytics() override;
    TBAnalytics(const TBAnalytics&) = delete;
    TBAnalytics& operator=(const TBAnalytics&) = delete;

    // The initialised module, or (before the framework initialised it) a stand-by instance whose
    // services are not ready, so it sends nothing.
    static TBAnalytics& Instance();

    // Whether this build's runtime data enables analytics; decides the stand-by warning only.
    static void SetEnabledInBuild(bool enabled);
    static bool IsEnabledInBuild();

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    // Analytics has no screen of its own: never shown, never in the background, never moved.
    bool IsModuleOnScreen() override { return false; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    bool IsInitialized() const { return _isInitialized; }
    EngineAnalyticsManager& EngineAnalytics() { return _engineAnalytics; }
    SensorsDataManager& SensorsData() { return _sensorsData; }
    MixpanelAnalyticsManager& Mixpanel() { return _mixpanel; }

private:
    EngineAnalyticsManager _engineAnalytics;
    SensorsDataManager _sensorsData;
    MixpanelAnalyticsManager _mixpanel;
    bool _isInitialized = false;
};

}  // namespace TB::Analytics
