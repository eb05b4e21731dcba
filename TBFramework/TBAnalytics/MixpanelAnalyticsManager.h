#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Base {
struct AnalyticsInformationData;
}

namespace TB::Analytics {

// The Mixpanel service's manager. Its SDK is a stand-in that hands the events to the backend's
// collector; super properties (each name once, the latest value) go with every event. Not
// ready without a project token or after an opt-out; events before it is ready are dropped.
class MixpanelAnalyticsManager : public IRemoteOptOutable {
public:
    static constexpr const char* MessengerName = "MixpanelAnalyticsManager";
    static constexpr const char* ServiceName = "Mixpanel";

    void Initialize(const Base::AnalyticsInformationData& record);
    bool IsInitialized() const { return _isInitialized; }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);
    void StartTimedEvent(const std::string& eventName);
    void StopTimedEvent(const std::string& eventName);

    void RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value);
    void UnregisterSuperProperty(const std::string& name);
    const TBAnalyticsParameters& SuperProperties() const { return _superProperties; }
    // 30 s while test mode is on, else 60 s.
    int FlushIntervalSeconds() const { return _flushInterval; }
    const std::string& DebugToken() const { return _debugToken; }

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    void OptOut(OptOutRequestData& request) override;
    void CompleteOptingOut(bool success) override;

private:
    void FollowTestMode(bool enabled);
    void Track(const std::string& eventName, const TBAnalyticsParameters* parameters);

    bool _isInitialized = false;
    std::string _appToken;
    std::string _debugToken;
    int _flushInterval = 60;
    TBAnalyticsParameters _superProperties;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Analytics
