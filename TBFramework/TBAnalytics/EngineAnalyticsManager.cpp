#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"

#include <type_traits>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/analytics/Analytics.h"
#include "engine/text/Format.h"
#include "engine/text/JsonWriter.h"

namespace TB::Analytics {

namespace {

engine::AnalyticsParameters SendableParameters(const TBAnalyticsParameters& parameters) {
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

// The parameters as they went out, for the error line.
std::string Describe(const engine::AnalyticsParameters& parameters) {
    engine::JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        std::visit(
            [&writer](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>) {
                    writer.Bool(v);
                } else if constexpr (std::is_same_v<V, double>) {
                    writer.Double(v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    writer.String(v);
                } else {
                    writer.Int(v);
                }
            },
            value);
    }
    writer.EndObject();
    return writer.TakeText();
}

}  // namespace

void EngineAnalyticsManager::Initialize() { _isInitialized = true; }

void EngineAnalyticsManager::LogEvent(const std::string& eventName) {
    if (!_isInitialized) return;
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, {});
    if (result != engine::AnalyticsResult::Ok) {
        Base::TBLogger::Log(engine::LogType::Error,
                            engine::Format("There was a problem logging event: {0} - {1}", eventName,
                                           engine::ToString(result)));
    }
}

void EngineAnalyticsManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (!_isInitialized) return;
    const auto sendable = SendableParameters(parameters);
    const auto result = engine::Analytics::Current()->CustomEvent(eventName, sendable);
    if (result != engine::AnalyticsResult::Ok) {
        Base::TBLogger::Log(engine::LogType::Error,
                            engine::Format("There was a problem logging event: {0} Parameters: {1} - {2}", eventName,
                                           Describe(sendable), engine::ToString(result)));
    }
}

}  // namespace TB::Analytics
