/*
 * Holds the managers of three analytics services. The first two drop events until Initialize has
 * set their flag, then hand events to the shared collector; Flurry only writes log lines. A stored
 * opt-out key stops Initialize on later runs. AppsFlyer opts out in two steps, a filled request
 * and then the backend's verdict, while Firebase finishes within one call.
 */
#include "TBFramework/TBAnalytics/AppsFlyerManager.h"

#include <type_traits>

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSettings.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::Analytics {

using Utils = TBAnalyticsRuntimeUtils;

// Once it has succeeded, or once the opt-out key is stored, a further call returns before it
// changes anything. With an empty app id or developer key the flag stays false, so a later call
// with a complete record can still succeed.
void AppsFlyerManager::Initialize(const Base::AnalyticsInformationData& record) {
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::AppsFlyerOptOutKey) || _isInitialized) return;
    _appId = record.appsFlyerAppId;
    const std::string devKey = TBAnalyticsSettings::Load().appsFlyerDevKey;
    if (_appId.empty() || devKey.empty()) {
        TBAnalyticsLogger::Log(MessengerName, "_appID or _apiKey is empty.");
        return;
    }
    // The developer key is not written to the log.
    TBAnalyticsLogger::Log(MessengerName, "Initializing AppsFlyer with app id " + _appId);
    _isInitialized = true;
}

void AppsFlyerManager::LogEvent(const std::string& eventName, const TextParameters* parameters) {
    if (!_isInitialized) return;
    const TextParameters empty;
    // `sent` is only a reference, so `empty` has to be a named local that lives as long as it
    // does. The log call below still gets the original pointer, null included.
    const TextParameters& sent = parameters ? *parameters : empty;
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, Utils::DictionaryToJSONString(Utils::FromText(sent)));
    TBAnalyticsLogger::LogEventMessage("AppsFlyerSDKHandler", "Logging Event", eventName, parameters);
}

// The app id comes from the record given to Initialize. It must be in the request before the event
// is raised, because listeners take the event as the sign that this service's part is filled.
void AppsFlyerManager::OptOut(OptOutRequestData& request) {
    request.appsflyer.identityValue = {};
    request.appsflyer.propertyId = _appId;
    OnReadyToOptOut.Invoke(this);
}

// A failed verdict changes nothing: events go on and the opt-out can be tried again. On success
// the cleared flag stops events in this run, and the stored key keeps Initialize from starting the
// service in later ones.
void AppsFlyerManager::CompleteOptingOut(bool success) {
    if (!success) {
        TBAnalyticsLogger::Log(MessengerName, "Opt out failed");
        return;
    }
    TBAnalyticsLogger::Log(MessengerName, "Opt out success");
    _isInitialized = false;
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::AppsFlyerOptOutKey);
}

void FirebaseAnalyticsManager::Initialize() {
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::FirebaseOptOutKey)) {
        TBAnalyticsLogger::Log(MessengerName, "Firebase is opted out, won't initialize.");
        return;
    }
    const auto platform = Base::TBBaseRuntimePlatformHelper::CurrentPlatform();
    // On another platform, or when none is known, the flag stays false and every LogEvent call
    // returns without a log line.
    if (!platform || (platform->Name() != "IOS" && platform->Name() != "Google")) return;
    _isInitialized = true;
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    TBAnalyticsLogger::Log(MessengerName, "Logging Event " + eventName);
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, {});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    TBAnalyticsParameters kept;
    // An unsupported entry costs only itself: the event is still sent with the remaining
    // parameters, even if none remain.
    for (const auto& [key, value] : parameters) {
        if (value.IsNone() || value.IsCollection()) {
            TBAnalyticsLogger::LogError(MessengerName, "Unsupported value for parameter: " + key);
            continue;
        }
        kept.emplace_back(key, value);
    }
    const std::string json = Utils::DictionaryToJSONString(kept);
    // The log line is built from a masked copy, while the collector gets `json` with the values as
    // they were passed in.
    TBAnalyticsLogger::Log(MessengerName, "Logging Event " + eventName + " with parameters: " +
                                              Utils::DictionaryToJSONString(Utils::MaskedForLog(kept)));
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, json);
}

// The success event is raised inside this call, so listeners must be attached before it. The flag
// and the stored key are set first, so a listener that asks CanOptOut already gets false.
void FirebaseAnalyticsManager::OptOut() {
    _isInitialized = false;
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::FirebaseOptOutKey);
    OnOptOutSucceed.Invoke(this);
}

void FlurryManager::LogEvent(const std::string& eventName, const TextParameters* parameters) {
    TBAnalyticsLogger::LogEventMessage(MessengerName, "FLURRY IS OBSOLETE, Won't Log Event", eventName, parameters);
}

void FlurryManager::StartTimedEvent(const std::string& eventName, const TextParameters* parameters) {
    TBAnalyticsLogger::LogEventMessage(MessengerName, "FLURRY IS OBSOLETE, Won't Start Timed Event", eventName, parameters);
}

void FlurryManager::StopTimedEvent(const std::string& eventName, const TextParameters* parameters) {
    TBAnalyticsLogger::LogEventMessage(MessengerName, "FLURRY IS OBSOLETE, Won't Stop Timed Event", eventName, parameters);
}

}  // namespace TB::Analytics
