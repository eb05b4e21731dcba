/*
 * Feeds events, timed events and super properties to the Mixpanel SDK, whose transport hands them
 * on to the shared collector. Values are first converted to the SDK's own type, while log lines
 * get a separate text form with personal values masked. Calls made before Initialize has succeeded
 * are dropped, and in the editor it sets the ready flag without setting up the SDK. Opting out
 * takes two steps: OptOut fills the request, and CompleteOptingOut acts on the backend's verdict.
 */
#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"

#include <type_traits>

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSettings.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/Time.h"

namespace TB::Analytics {

namespace {

using Utils = TBAnalyticsRuntimeUtils;
using sdk::mixpanel::Value;

void LogLine(const std::string& message) { TBAnalyticsLogger::Log(MixpanelAnalyticsManager::MessengerName, message); }

// Whether a value is personal is decided by the property's name alone, and the name itself still
// appears in the log.
std::string LoggedValue(const std::string& name, const TBAnalyticsValue& value) {
    return Utils::IsPersonalKey(name) ? std::string("***") : MixpanelAnalyticsManager::GetPropertyObjectAsString(value);
}

}  // namespace

// Picks the SDK type from the type held: an int 3 becomes the number 3.0, and a collection becomes
// a list converted item by item, to any depth. The last branch also takes ordinary texts. A double
// is exact for whole numbers only up to 2^53, so 9007199254740993 would turn into
// 9007199254740992.
Value MixpanelAnalyticsManager::ConvertObjectToValue(const TBAnalyticsValue& value) {
    return std::visit(
        [&value](const auto& v) -> Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int> || std::is_same_v<V, double>) {
                return Value::Number(static_cast<double>(v));
            } else if constexpr (std::is_same_v<V, bool>) {
                return Value::Boolean(v);
            } else if constexpr (std::is_same_v<V, TBAnalyticsValue::Collection>) {
                Value::List items;
                items.reserve(v.size());
                for (const auto& item : v) items.push_back(ConvertObjectToValue(item));
                return Value::FromList(std::move(items));
            } else {
                // None and 64-bit integers: the SDK's numbers would lose them, so they go as text.
                return Value::Text(Utils::TextOf(value));
            }
        },
        value.value());
}

// Keeps the order of the parameters and does not merge duplicate keys.
Value MixpanelAnalyticsManager::ConvertDictionaryToValue(const TBAnalyticsParameters& parameters) {
    Value::Object members;
    members.reserve(parameters.size());
    for (const auto& [key, value] : parameters) members.emplace_back(key, ConvertObjectToValue(value));
    return Value::FromObject(std::move(members));
}

// Collections are written in braces and nested by recursion: 1 followed by a collection of 2 and 3
// reads "{1, {2, 3}}", and an empty one reads "{}". This form is for logs; the SDK gets the result
// of ConvertObjectToValue.
std::string MixpanelAnalyticsManager::GetPropertyObjectAsString(const TBAnalyticsValue& value) {
    const auto* items = std::get_if<TBAnalyticsValue::Collection>(&value.value());
    if (!items) return Utils::TextOf(value);
    std::string text = "{";
    for (size_t i = 0; i < items->size(); ++i) {
        if (i > 0) text += ", ";
        text += GetPropertyObjectAsString((*items)[i]);
    }
    return text + "}";
}

void MixpanelAnalyticsManager::Initialize(const Base::AnalyticsInformationData& record) {
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::MixpanelOptOutKey) || _isInitialized) return;
    _appToken = record.mixpanelToken;
    if (_appToken.empty()) {
        LogLine("Mixpanel's TOKEN is empty.");
        return;
    }
    // Has to be set before the HasTestMode property is registered further down, because
    // RegisterSuperProperty returns at once while the flag is false.
    _isInitialized = true;
    if (engine::Application::isEditor()) {
        _isActualTrackEnabled = false;
        engine::Debug::LogWarning("Disabled sending actual events to Mixpanel in editor.");
        return;
    }
    _debugToken = TBAnalyticsSettings::Load().mixpanelDebugToken;
    sdk::mixpanel::Settings settings;
    settings.runtimeToken = _appToken;
    settings.debugToken = _debugToken;
    settings.clock = [] { return engine::Time::realtimeSinceStartupAsDouble(); };
    // Events that the SDK releases reach the collector through this callback. It captures nothing,
    // so it needs no test of the manager's lifetime.
    settings.transport = [](const std::string& eventName, const std::string& propertiesJson) {
        TBAnalyticsCollector::Instance().Send(ServiceName, eventName, propertiesJson);
    };
    // Must come before the super property and the debug settings below, which already use the SDK.
    // `settings` is moved from here and should not be read afterwards.
    _sdk.Init(std::move(settings));
    auto* testMode = Base::TBBaseTestMode::Instance();
    RegisterSuperProperty("HasTestMode", testMode->IsPermitted());
    // Applies the current state directly, since the listener added below only hears of later
    // toggles.
    FollowTestMode(testMode->IsEnabled());
    _followsTestMode = true;
    std::weak_ptr<bool> alive = _alive;
    testMode->OnTestModeToggled.Add([this, alive](bool enabled) {
        // Two separate conditions: `_alive` covers a destroyed manager, and `_followsTestMode` a
        // living one that has opted out and must leave its disabled SDK alone.
        if (!alive.expired() && _followsTestMode) FollowTestMode(enabled);
    });
}

void MixpanelAnalyticsManager::FollowTestMode(bool enabled) {
    LogLine(std::string("Toggling Mixpanel debugging to: ") + (enabled ? "True" : "False"));
    _sdk.SetDebug(enabled);
    // The interval is 30 with test mode on and 60 with it off. The log line reads the value back
    // from the SDK instead of repeating the one passed in.
    _sdk.SetFlushInterval(enabled ? 30 : 60);
    LogLine("Mixpanel Flush Interval set to: " + std::to_string(_sdk.FlushInterval()));
}

void MixpanelAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Logging Event: " + eventName);
    if (Tracks()) _sdk.Track(eventName);
}

void MixpanelAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    LogLine("Logging Event: " + eventName + " with parameters: " + Utils::DictionaryToJSONString(Utils::MaskedForLog(parameters)));
    if (Tracks()) _sdk.Track(eventName, ConvertDictionaryToValue(parameters));
}

void MixpanelAnalyticsManager::StartTimedEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Starting Timed Event: " + eventName);
    if (Tracks()) _sdk.StartTimedEvent(eventName);
}

// Mixpanel ends a timed event when the same name is tracked, so this makes the same SDK call as
// LogEvent without parameters. The name must match the one given to StartTimedEvent, and a plain
// LogEvent with that name ends the timing as well.
void MixpanelAnalyticsManager::StopTimedEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Stopping Time Tracking Event: " + eventName);
    if (Tracks()) _sdk.Track(eventName);
}

// Forgets the running timer without sending an event, unlike StopTimedEvent.
void MixpanelAnalyticsManager::ClearTimedEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    LogLine("Clear Time Tracking Event: " + eventName);
    if (Tracks()) _sdk.ClearTimedEvent(eventName);
}

void MixpanelAnalyticsManager::ClearAllCurrentTimeEvents() {
    if (!_isInitialized) return;
    LogLine("Clear All Current Time Tracking Events");
    if (Tracks()) _sdk.ClearTimedEvents();
}

// The super property methods do not ask Tracks() as the event methods do, so the SDK object gets
// the property even while tracking is off.
void MixpanelAnalyticsManager::RegisterSuperProperty(const std::string& name, const TBAnalyticsValue& value) {
    if (!_isInitialized) return;
    LogLine("Registering Super Property: " + name + " : " + LoggedValue(name, value));
    _sdk.Register(name, ConvertObjectToValue(value));
}

// With Mixpanel's register-once, a value already stored under the name stays. The log line is
// written either way, so it does not prove that the value was taken.
void MixpanelAnalyticsManager::RegisterSuperPropertyOnce(const std::string& name, const TBAnalyticsValue& value) {
    if (!_isInitialized) return;
    LogLine("Registering Super Property Once " + name + " : " + LoggedValue(name, value));
    _sdk.RegisterOnce(name, ConvertObjectToValue(value));
}

void MixpanelAnalyticsManager::UnregisterSuperProperty(const std::string& name) {
    if (!_isInitialized) return;
    LogLine("Unregistering Super Property: " + name);
    _sdk.Unregister(name);
}

void MixpanelAnalyticsManager::LogEventMessage(const std::string& message) { LogLine(message); }

// The distinct id is the SDK's and the token is the one Initialize stored. Both must be in place
// before the event tells listeners that this part of the request is ready.
void MixpanelAnalyticsManager::OptOut(OptOutRequestData& request) {
    request.mixpanel.distinctId = _sdk.DistinctId();
    request.mixpanel.projectToken = _appToken;
    OnReadyToOptOut.Invoke(this);
}

// A failed verdict leaves everything running, so the opt-out can be tried again. After success the
// cleared flag turns the logging methods into no-ops, the second flag silences the test mode
// listener, which is still registered, and the stored key blocks Initialize from then on.
void MixpanelAnalyticsManager::CompleteOptingOut(bool success) {
    if (!success) {
        LogLine("Opt out failed");
        return;
    }
    LogLine("Opt out success");
    _sdk.OptOutTracking();
    _sdk.Disable();
    _isInitialized = false;
    _followsTestMode = false;
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::MixpanelOptOutKey);
}

}  // namespace TB::Analytics
