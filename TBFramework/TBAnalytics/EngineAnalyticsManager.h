#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Analytics {

// Sends custom events to the engine's analytics service (whose stand-in also hands them to the
// backend's collector). Events logged before Initialize are dropped. Never fails towards the
// caller: a refused event is logged as an error. Opts out by itself.
class EngineAnalyticsManager : public ILocalOptOutable {
public:
    static constexpr const char* MessengerName = "EngineAnalyticsManager";
    static constexpr const char* ServiceName = "EngineAnalytics";

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Follows test mode.
    bool IsDebugMode() const { return _debugMode; }

    void LogEvent(const std::string& eventName);
    // Parameters that are none or collections are left out with a warning: the service takes neither.
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    // This build's engine service has no vendor privacy page: the opt-out takes effect at once.
    void OptOut() override;

private:
    bool _isInitialized = false;
    bool _debugMode = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Analytics
