#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/AppsFlyerManager.h"
#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"
#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"
#include "TBFramework/TBAnalytics/SensorsDataManager.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyController.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSessionTracker.h"
#include "engine/core/Ref.h"

namespace TB::Analytics {

// The analytics module and its proxy for the framework. Callers take Instance() and call the
// manager of each service they report to; there is no call that sends to all. Initialize
// starts the services the runtime data switches on, the privacy controller and, while analytics
// is enabled, the session tracker.
class TBAnalytics : public Base::ITBBaseModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBAnalytics";

    TBAnalytics() = default;
    ~TBAnalytics() override;
    TBAnalytics(const TBAnalytics&) = delete;
    TBAnalytics& operator=(const TBAnalytics&) = delete;

    // The initialised module, or (before the framework initialised it) a stand-by instance whose
    // services are not ready: SensorsData queues its events, the others drop theirs.
    static TBAnalytics& Instance();

    // Whether this build's runtime data enables analytics; decides the stand-by warning only.
    static void SetEnabledInBuild(bool enabled);
    static bool IsEnabledInBuild();

    // With the framework root's runtime core data.
    void Initialize() override;
    void Initialize(const Base::TBBaseRuntimeCoreData& data);
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    // On screen while the privacy overlay shows.
    bool IsModuleOnScreen() override { return _privacyController && _privacyController->IsOnScreen(); }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    bool IsInitialized() const { return _isInitialized; }
    bool IsAnalyticsEnabled() const { return _isInitialized && _privacyController && _privacyController->IsAnalyticsEnabled(); }
    // Opens the opt-out overlay (the parents' center's privacy entry).
    void TryOptOut();

    SensorsDataManager& SensorsData() { return _sensorsData; }
    FlurryManager& Flurry() { return _flurry; }
    EngineAnalyticsManager& EngineAnalytics() { return _engineAnalytics; }
    AppsFlyerManager& AppsFlyer() { return _appsFlyer; }
    MixpanelAnalyticsManager& Mixpanel() { return _mixpanel; }
    FirebaseAnalyticsManager& Firebase() { return _firebase; }
    TBAnalyticsPrivacyController* PrivacyController() { return _privacyController.get(); }
    TBAnalyticsSessionTracker* SessionTracker() const { return _sessionTracker.get(); }

private:
    void InitializeSDKManagersWithBackendData();

    SensorsDataManager _sensorsData;
    FlurryManager _flurry;
    EngineAnalyticsManager _engineAnalytics;
    AppsFlyerManager _appsFlyer;
    MixpanelAnalyticsManager _mixpanel;
    FirebaseAnalyticsManager _firebase;
    // After the managers: it goes first and lets go of them.
    std::unique_ptr<TBAnalyticsPrivacyController> _privacyController;
    engine::Ref<TBAnalyticsSessionTracker> _sessionTracker;
    bool _isInitialized = false;
    bool _listeningForGameData = false;
};

}  // namespace TB::Analytics
