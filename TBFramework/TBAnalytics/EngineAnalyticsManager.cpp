#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"

#include <type_traits>

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/analytics/Analytics.h"
#include "engine/text/Format.h"

namespace TB::Analytics {

namespace {

using Utils = TBAnalyticsRuntimeUtils;

// The entries the service takes, with a warning for each one left out.
TBAnalyticsParameters RemoveInvalidKeyValuePairs(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    TBAnalyticsParameters kept;
    kept.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (value.IsNone()) {
            TBAnalyticsLogger::LogWarning(EngineAnalyticsManager::MessengerName,
                                          "Removed Parameters: Key = " + key + "; Value = null; from Event: " + eventName + " ");
        } else if (const auto* items = std::get_if<TBAnalyticsValue::Collection>(&value.value())) {
            TBAnalyticsLogger::LogWarning(EngineAnalyticsManager::MessengerName,
                                          "Removed Parameters: Key = " + key + "; Value = " +
                                              Utils::ConvertCollectionToJSONArrayString(*items) + "; from Event: " + eventName + " ");
        } else {
            kept.emplace_back(key, value);
        }
    }
    return kept;
}

engine::AnalyticsParameters Sendable(const TBAnalyticsParameters& parameters) {
    engine::AnalyticsParameters sendable;
    sendable.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        std::visit(
            [&, &key = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (!std::is_same_v<V, TBAnalyticsValue::None> &&
                                     !std::is_same_v<V, TBAnalyticsValue::Collection>) {
                    sendable.emplace_back(key, v);
                }
            },
            value.value());
    }
    return sendable;
}

}  // namespace

void EngineAnalyticsManager::Initialize() {
    if (TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey) || _isInitialized) return;
    _isInitialized = true;
    auto* testMode = Base::TBBaseTestMode::Instance();
    _debugMode = testMode->IsEnabled();
    std::weak_ptr<bool> alive = _alive;
    testMode->OnTestModeToggled.Add([this, alive](bool enabled) {
        if (!alive.expired()) _debugMode = enabled;
    });
    TBAnalyticsLogger::Log(MessengerName, std::string("Initializing Engine Analytics, SDK Version: 1.0 Debugging Enabled: ") +
                                              (_debugMode ? "True" : "False"));
}

void EngineAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    TBAnalyticsLogger::Log(MessengerName, "Logging Event: " + eventName);
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, {});
    if (result != engine::AnalyticsResult::Ok) {
        TBAnalyticsLogger::LogError(MessengerName, engine::Format("There was a problem logging event: {0} - {1}", eventName,
                                                                  engine::ToString(result)));
        return;
    }
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, {});
}

void EngineAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    const TBAnalyticsParameters kept = RemoveInvalidKeyValuePairs(eventName, parameters);
    const std::string text = Utils::DictionaryToString(Utils::MaskedForLog(kept));
    TBAnalyticsLogger::Log(MessengerName, "Logging Event: " + eventName + " Parameters: " + text);
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, Sendable(kept));
    if (result != engine::AnalyticsResult::Ok) {
        TBAnalyticsLogger::LogError(MessengerName, engine::Format("There was a problem logging event: {0} Parameters: {1} - {2}",
                                                                  eventName, text, engine::ToString(result)));
        return;
    }
    TBAnalyticsCollector::Instance().Send(ServiceName, eventName, Utils::DictionaryToJSONString(kept));
}

void EngineAnalyticsManager::OptOut() {
    _isInitialized = false;
    TBAnalyticsPlayerPrefs::Set(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey);
    TBAnalyticsLogger::Log(MessengerName, "Opt out status received: True");
    OnOptOutSucceed.Invoke(this);
}

}  // namespace TB::Analytics
