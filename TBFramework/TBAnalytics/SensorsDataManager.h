#pragma once

#include <string>

#include "TBFramework/TBAnalytics/IOptOutable.h"
#include "TBFramework/TBAnalytics/SensorsDataBackendData.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Base {
struct TBBaseRuntimeCoreData;
}

namespace TB::Analytics {

// Sends events to the SensorsData service (through its SDK stand-in, which also hands them to
// the backend's collector). Events logged before the manager is ready, and while earlier ones
// still wait, join the early-event queue (TBAnalyticsEventsCacher) so the order holds. After an
// opt-out nothing is sent or queued, in this run and every later one.
class SensorsDataManager : public IRemoteOptOutable {
public:
    static constexpr const char* MessengerName = "SensorsDataManager";
    static constexpr const char* ServiceName = "SensorsData";

    // Reads the opted-out preference, the app name and the server address (the debug one while
    // test mode is on); without either the manager stays uninitialised and events keep queuing.
    void Initialize(const Base::TBBaseRuntimeCoreData& data);
    bool IsInitialized() const { return _isInitialized; }
    bool IsOptedOut() const { return _isOptedOut; }

    void LogEvent(const std::string& eventName);
    // The parameters travel as one JSON object text.
    void LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);
    // The queue's way out: no readiness, opt-out or queue check.
    void LogCachedEvent(const std::string& eventName);
    void LogCachedEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    // Timed events are never queued: dropped before the manager is ready.
    void StartTimedEvent(const std::string& eventName);
    void StopTimedEvent(const std::string& eventName);
    void StopTimedEvent(const std::string& eventName, const TBAnalyticsParameters& parameters);

    // Each only once the manager is ready; nothing before.
    void Login(const std::string& userId);
    void Login(const std::string& userId, const TBAnalyticsParameters& parameters);
    void SetUserPropertiesOnce(const TBAnalyticsParameters& parameters);
    void SetUserProperties(const TBAnalyticsParameters& parameters);
    void SetStaticSuperProperties(const TBAnalyticsParameters& parameters);
    // Empty before Initialize; the stand-in SDK has no ids of its own.
    std::string GetDistinctId();
    std::string GetAnonymousId();

    bool CanOptOut() override { return _isInitialized && !_isOptedOut; }
    std::string ClassName() const override { return MessengerName; }
    void OptOut(OptOutRequestData& request) override;
    void CompleteOptingOut(bool success) override;

    // On the first game data: asks the backend for this install's channel.
    void HandleOnBackendDataReceived();
    SensorsDataBackendData BackendData;

    // The events waiting in the early-event queue.
    int CachedEventCount() const;
    // The server address chosen at Initialize.
    const std::string& ServerUrl() const { return _serverUrl; }

private:
    void Send(const std::string& eventName, const std::string* propertiesJson);

    bool _isInitialized = false;
    bool _isOptedOut = false;
    bool _hasPlatform = false;
    std::string _serverUrl;
};

}  // namespace TB::Analytics
