#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"
#include "sdk/mixpanel/Mixpanel.h"

namespace TB::Base {
struct AnalyticsInformationData;
}

namespace TB::Analytics {

// The Mixpanel service's manager. Its SDK (a stand-in) keeps the super properties and timed
// events and hands each tracked event to the backend's collector. Not ready without a project
// token or after an opt-out; inside the editor it only logs. Events before it is ready are
// dropped.
class MixpanelAnalyticsManager : public IRemoteOptOutable {
public:
    static constexpr const char* MessengerName = "MixpanelAnalyticsManager";
    static constexpr const char* ServiceName = "Mixpanel";

    void Initialize(const Base::AnalyticsInformationData& record);
    bool IsInitialized() const { return _isInitialized; }
    bool IsActualTrackEnabled() const { return _isActualTrackEnabled; }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);
    void StartTimedEvent(const std::string& eventName);
    void StopTimedEvent(const std::string& eventName);
    void ClearTimedEvent(const std::string& eventName);
    void ClearAllCurrentTimeEvents();

    // These reach the SDK also while actual tracking is off (in the editor).
    void RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value);
    void RegisterSuperPropertyOnce(const std::string& name, const TBAnalyticsValue& value);
    void UnregisterSuperProperty(const std::string& name);
    void LogEventMessage(const std::string& message);

    // 30 s while test mode is on, else 60 s.
    int FlushIntervalSeconds() const { return _sdk.FlushInterval(); }
    const std::string& DebugToken() const { return _debugToken; }
    const sdk::mixpanel::Mixpanel& Sdk() const { return _sdk; }

    // A parameter value as the SDK holds it: 32-bit integers, doubles and booleans as
    // themselves, collections as lists (nested the same way), everything else (none, 64-bit
    // integers) as its text.
    static sdk::mixpanel::Value ConvertObjectToValue(const TBAnalyticsValue& value);
    static sdk::mixpanel::Value ConvertDictionaryToValue(const TBAnalyticsParameters& parameters);
    // Collections as "{a, b}", everything else as its text.
    static std::string GetPropertyObjectAsString(const TBAnalyticsValue& value);

    bool CanOptOut() override { return _isInitialized; }
    std::string ClassName() const override { return MessengerName; }
    void OptOut(OptOutRequestData& request) override;
    void CompleteOptingOut(bool success) override;

private:
    void FollowTestMode(bool enabled);
    bool Tracks() const { return _isInitialized && _isActualTrackEnabled; }

    bool _isInitialized = false;
    bool _isActualTrackEnabled = true;
    bool _followsTestMode = false;
    std::string _appToken;
    std::string _debugToken;
    sdk::mixpanel::Mixpanel _sdk;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Analytics
