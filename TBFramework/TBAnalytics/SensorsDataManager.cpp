/*
 * Passes analytics events, logins and properties to the SensorsData SDK, and copies each sent
 * event to the collector. Until Initialize succeeds, and while the shared queue still holds
 * events, LogEvent adds to that queue; the queue is emptied through LogCachedEvent, which goes
 * straight to Send. A successful opt-out clears the ready flags and stores a preference that
 * Initialize checks first.
 */
#include "TBFramework/TBAnalytics/SensorsDataManager.h"

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsEventsCacher.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/text/Format.h"
#include "sdk/Backends.h"
#include "sdk/sensorsdata/SensorsData.h"

namespace TB::Analytics {

namespace {

using Utils = TBAnalyticsRuntimeUtils;

// True for empty text as well, since no non-blank character is found there either.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

void LogLine(const std::string& message) { TBAnalyticsLogger::Log(SensorsDataManager::MessengerName, message); }

// The parameters as log lines show them.
std::string Logged(const TBAnalyticsParameters& parameters) { return Utils::DictionaryToJSONString(Utils::MaskedForLog(parameters)); }

}  // namespace

void SensorsDataManager::Initialize(const Base::TBBaseRuntimeCoreData& data) {
    // Read before the early return, so a stored opt-out takes effect even when the manager is
    // already initialized.
    _isOptedOut = TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::SensorsDataOptOutKey);
    if (_isInitialized || _isOptedOut) return;
    const auto& record = data.analyticsInformationData;
    const bool debugging = Base::TBBaseTestMode::Instance()->IsEnabled();
    const std::string& appName = record.sensorsDataAppName;
    // Test mode is looked at only here; switching it later does not change the chosen server.
    const std::string& server = debugging ? record.sensorsDataDebugServerURL : record.sensorsDataProductionServerURL;
    // Returning here leaves _isInitialized false, so LogEvent keeps queuing and a later Initialize
    // call can still succeed.
    if (IsBlank(appName) || IsBlank(server)) {
        TBAnalyticsLogger::LogError(MessengerName, "App Name or Server URL not set for Sensors Data, won't finish initialization.");
        return;
    }
    LogLine(engine::Format("Initializing - App Name: {0}, Platform: {1}, Server URL: {2}, Debugging Enabled: {3}", appName,
                           data.buildInformationData.platform, server, debugging ? "True" : "False"));
    _serverUrl = server;
    // Both flags must be set before the queue is emptied: without _hasPlatform, Send returns
    // without a word and the queued events would be lost.
    _hasPlatform = true;
    _isInitialized = true;
    TBAnalyticsEventsCacher::SendCachedEvents();
    LogLine("SetUserChannelIDOnce - DistinctId: " + GetDistinctId() + " AnonymousId: " + GetAnonymousId());
    LogLine("SetUserChannelIDOnce - MainChannelID:  SubChannelID: ");
    SetUserPropertiesOnce({{"MainChannelID", ""}, {"SubChannelID", ""}});
}

// The one way out for events. A null propertiesJson means the event was logged without parameters,
// which differs from a pointer to an empty JSON object.
void SensorsDataManager::Send(const std::string& eventName, const std::string* propertiesJson) {
    if (!_hasPlatform) return;
    const std::string properties = propertiesJson ? *propertiesJson : std::string();
    // Without parameters the SDK still gets a valid empty object, "{}", while the collector gets
    // an empty text.
    sdk::Backends::SensorsData()->Track(eventName, propertiesJson ? properties : std::string("{}"));
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, properties);
}

void SensorsDataManager::LogEvent(const std::string& eventName) {
    if (_isOptedOut) return;
    // The count matters even when the manager is ready: with two events still waiting, a third
    // sent directly would overtake them, so it joins the queue as number three.
    if (!_isInitialized || TBAnalyticsEventsCacher::Count() > 0) {
        LogLine("Adding Event To Cache: " + eventName);
        TBAnalyticsEventsCacher::AddEventToCacheWithoutParameters(eventName);
        return;
    }
    LogLine("Logging Event: " + eventName);
    Send(eventName, nullptr);
}

void SensorsDataManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (_isOptedOut) return;
    const std::string json = Utils::DictionaryToJSONString(parameters);
    if (!_isInitialized || TBAnalyticsEventsCacher::Count() > 0) {
        // Only the log line shows the masked parameters; the queue receives them unmasked, as Send
        // does further down.
        LogLine("Adding Event To Cache: " + eventName + " with parameters " + Logged(parameters));
        TBAnalyticsEventsCacher::AddEventToCacheWithParameters(eventName, parameters);
        return;
    }
    LogLine("Logging Event: " + eventName + " with parameters: " + Logged(parameters));
    Send(eventName, &json);
}

// Must not go through LogEvent, which would put the event back in the queue for as long as the
// count is above 0.
void SensorsDataManager::LogCachedEvent(const std::string& eventName) {
    LogLine("Logging Cached Event: " + eventName);
    Send(eventName, nullptr);
}

void SensorsDataManager::LogCachedEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    const std::string json = Utils::DictionaryToJSONString(parameters);
    LogLine("Logging Event: " + eventName + " with parameters: " + Logged(parameters));
    Send(eventName, &json);
}

void SensorsDataManager::StartTimedEvent(const std::string& eventName) {
    if (_isOptedOut) return;
    if (!_isInitialized || TBAnalyticsEventsCacher::Count() > 0) {
        LogLine("Doesn't Support Cache StartTimedEvent: " + eventName);
        return;
    }
    LogLine("Starting Timed Event: " + eventName);
}

// Sends the event as an ordinary one and does not depend on an earlier StartTimedEvent call.
void SensorsDataManager::StopTimedEvent(const std::string& eventName) {
    if (_isOptedOut) return;
    // A ready manager drops the event too while earlier ones are waiting, because sending it now
    // would break their order.
    if (!_isInitialized || TBAnalyticsEventsCacher::Count() > 0) {
        LogLine("Doesn't Support Cache StopTimedEvent: " + eventName);
        return;
    }
    LogLine("Stopping Time Tracking Event: " + eventName);
    Send(eventName, nullptr);
}

void SensorsDataManager::StopTimedEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (_isOptedOut) return;
    const std::string json = Utils::DictionaryToJSONString(parameters);
    if (!_isInitialized || TBAnalyticsEventsCacher::Count() > 0) {
        LogLine("Doesn't Support Cache StopTimedEvent: " + eventName + " with parameters " + Logged(parameters));
        return;
    }
    LogLine("Stopping Time Event: " + eventName + " with parameters: " + Logged(parameters));
    Send(eventName, &json);
}

void SensorsDataManager::Login(const std::string& userId) {
    // This check also covers an opt-out, since CompleteOptingOut clears _isInitialized. The same
    // holds for the property setters below.
    if (!_isInitialized) return;
    // The user id is kept out of the log; the SDK receives the real one.
    LogLine("Login: With userId ***");
    sdk::Backends::SensorsData()->Login(userId);
}

void SensorsDataManager::Login(const std::string& userId, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    LogLine("Login: With userId *** with parameters: " + Logged(parameters));
    sdk::Backends::SensorsData()->Login(userId);
}

void SensorsDataManager::SetUserPropertiesOnce(const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    LogLine("Set User Properties Once With parameters: " + Logged(parameters));
}

void SensorsDataManager::SetUserProperties(const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    // The SDK takes the properties as the text of one JSON object, so the whole set is converted
    // at once.
    const std::string json = Utils::DictionaryToJSONString(parameters);
    LogLine("Set User Properties With parameters: " + Logged(parameters));
    sdk::Backends::SensorsData()->SetUserProperties(json);
}

void SensorsDataManager::SetStaticSuperProperties(const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    const std::string json = Utils::DictionaryToJSONString(parameters);
    LogLine("Set Static Super Properties With parameters: " + Logged(parameters));
    sdk::Backends::SensorsData()->RegisterSuperProperties(json);
}

std::string SensorsDataManager::GetDistinctId() {
    if (!_isInitialized) return {};
    LogLine("Get DistinctId: ");
    return {};
}

std::string SensorsDataManager::GetAnonymousId() {
    if (!_isInitialized) return {};
    LogLine("Get AnonymousId: ");
    return {};
}

void SensorsDataManager::HandleOnBackendDataReceived() {
    // A call that comes too early is not remembered; the caller has to repeat it once the manager
    // is ready.
    if (!_isInitialized) return;
    BackendData.Initialize(GetDistinctId());
}

int SensorsDataManager::CachedEventCount() const { return static_cast<int>(TBAnalyticsEventsCacher::Count()); }

// Fills in only the sensorsdata part of the shared request. The fields are set before the event is
// raised, so a listener finds this part complete.
void SensorsDataManager::OptOut(OptOutRequestData& request) {
    request.sensorsdata.distinctId = GetDistinctId();
    request.sensorsdata.isLoginId = Base::TBBaseAccountProxyManager::Instance().IsUserLoggedIn();
    request.sensorsdata.bundleId = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleIdentifier;
    OnReadyToOptOut.Invoke(this);
}

void SensorsDataManager::CompleteOptingOut(bool success) {
    // A failed opt-out changes nothing: events keep flowing and CanOptOut stays true, so it can be
    // tried again.
    if (!success) {
        LogLine("Opt out failed");
        return;
    }
    LogLine("Opt out success");
    // Clearing this stops Send itself, which also covers LogCachedEvent, as that path checks
    // neither readiness nor the opt-out.
    _hasPlatform = false;
    _isInitialized = false;
    _isOptedOut = true;
    // The flags above last only for this run; the stored preference is what makes Initialize
    // return early in later ones.
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::SensorsDataOptOutKey);
}

}  // namespace TB::Analytics
