#include "TBFramework/TBAnalytics/SensorsDataManager.h"

#include <type_traits>
#include <utility>

#include "engine/text/JsonWriter.h"
#include "sdk/Backends.h"
#include "sdk/sensorsdata/SensorsData.h"

namespace TB::Analytics {

namespace {

void WriteValue(engine::JsonWriter& writer, const TBAnalyticsValue& value) {
    std::visit(
        [&writer](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, TBAnalyticsValue::None>) {
                writer.Null();
            } else if constexpr (std::is_same_v<V, bool>) {
                writer.Bool(v);
            } else if constexpr (std::is_same_v<V, double>) {
                writer.Double(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                writer.String(v);
            } else if constexpr (std::is_same_v<V, TBAnalyticsValue::Collection>) {
                writer.BeginArray();
                for (const auto& item : v) WriteValue(writer, item);
                writer.EndArray();
            } else {
                writer.Int(v);
            }
        },
        value.value());
}

std::string PropertiesJson(const TBAnalyticsParameters& parameters) {
    engine::JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : parameters) {
        writer.Key(key);
        WriteValue(writer, value);
    }
    writer.EndObject();
    return writer.TakeText();
}

}  // namespace

void SensorsDataManager::Initialize() {
    _isInitialized = true;
    FlushCache();
}

void SensorsDataManager::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

void SensorsDataManager::LogEvent(const std::string& eventName, const TBAnalyticsParameters& parameters) {
    if (_isOptedOut) return;
    std::string properties = PropertiesJson(parameters);
    if (!_isInitialized || !_eventCache.empty()) {
        _eventCache.push_back({eventName, std::move(properties)});
        return;
    }
    sdk::Backends::SensorsData()->Track(eventName, properties);
}

void SensorsDataManager::Login(const std::string& userId) {
    if (_isInitialized) sdk::Backends::SensorsData()->Login(userId);
}

void SensorsDataManager::SetUserProperties(const TBAnalyticsParameters& parameters) {
    if (_isInitialized) sdk::Backends::SensorsData()->SetUserProperties(PropertiesJson(parameters));
}

void SensorsDataManager::SetStaticSuperProperties(const TBAnalyticsParameters& parameters) {
    if (_isInitialized) sdk::Backends::SensorsData()->RegisterSuperProperties(PropertiesJson(parameters));
}

void SensorsDataManager::FlushCache() {
    // The event stays cached while it goes out, so one logged meanwhile queues behind it.
    if (_isFlushing) return;
    _isFlushing = true;
    while (!_eventCache.empty()) {
        const CachedEvent next = _eventCache.front();
        sdk::Backends::SensorsData()->Track(next.eventName, next.propertiesJson);
        _eventCache.pop_front();
    }
    _isFlushing = false;
}

}  // namespace TB::Analytics
