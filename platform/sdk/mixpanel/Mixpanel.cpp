/*
 * Builds analytics events as JSON text and passes them to a transport callback given in the
 * settings. Track merges the registered super properties with the event's own and a measured
 * duration, then writes the result through the recursive Append functions. Init has to come before
 * Track and StartTimedEvent, which do nothing until then, while super properties can be registered
 * earlier.
 */
#include "sdk/mixpanel/Mixpanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

namespace sdk::mixpanel {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    out += '"';
    for (const unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// JSON has no NaN or infinity, so these become null. The 1e15 bound keeps the integer cast in
// range: 3.0 gives 3, while 0.1 is printed with 17 digits as 0.10000000000000001 and reads back as
// the same double.
std::string NumberText(double number) {
    if (!std::isfinite(number)) return "null";
    if (number == std::floor(number) && std::fabs(number) < 1e15) return std::to_string(static_cast<int64_t>(number));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", number);
    return buffer;
}

std::string DateText(Value::Date date) {
    // Division truncates towards zero, so times before 1970 are shifted to round down: -1 ms gives
    // -1000 / 1000 = -1, one second before the epoch, instead of 0.
    const int64_t seconds = date.unixMilliseconds >= 0 ? date.unixMilliseconds / 1000 : (date.unixMilliseconds - 999) / 1000;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    return buffer;
}

// Clamped before scaling so that the result fits two hex digits; 0.5 gives 127.5, rounded to 128,
// which is 80 in hex.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

void Append(std::string& out, const Value& value);

void AppendObject(std::string& out, const Value::Object& members) {
    out += '{';
    bool first = true;
    for (const auto& [name, member] : members) {
        if (!first) out += ',';
        first = false;
        AppendEscaped(out, name);
        out += ':';
        Append(out, member);
    }
    out += '}';
}

// The pointers can be dereferenced because kind() is the variant's index: Kind and Storage must
// list their types in the same order.
void Append(std::string& out, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Text: AppendEscaped(out, *value.text()); break;
        case Value::Kind::Number: out += NumberText(*value.number()); break;
        case Value::Kind::Boolean: out += *value.boolean() ? "true" : "false"; break;
        case Value::Kind::Date: AppendEscaped(out, DateText(*value.date())); break;
        case Value::Kind::Colour: {
            const auto& c = *value.colour();
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
            AppendEscaped(out, buffer);
            break;
        }
        case Value::Kind::List: {
            out += '[';
            bool first = true;
            for (const auto& item : *value.list()) {
                if (!first) out += ',';
                first = false;
                Append(out, item);
            }
            out += ']';
            break;
        }
        case Value::Kind::Object: AppendObject(out, *value.object()); break;
    }
}

// Replaces in place, so a name already held keeps its position and gets no second entry.
void Put(Value::Object& members, const std::string& name, const Value& value) {
    for (auto& [held, member] : members) {
        if (held == name) {
            member = value;
            return;
        }
    }
    members.emplace_back(name, value);
}

std::string NewDistinctId() {
    std::random_device device;
    std::string id;
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    return id;
}

}  // namespace

std::string Value::ToJson() const {
    std::string out;
    Append(out, *this);
    return out;
}

void Mixpanel::Init(Settings settings) {
    _settings = std::move(settings);
    // A repeated Init swaps the settings but keeps the distinct id.
    if (_initialized) return;
    _initialized = true;
    _distinctId = NewDistinctId();
}

void Mixpanel::Track(const std::string& eventName) { Track(eventName, Value::FromObject({})); }

void Mixpanel::Track(const std::string& eventName, const Value& properties) {
    if (!IsTracking()) return;
    // Super properties first; the event's own win over them.
    Value::Object all = _superProperties;
    // Other kinds of value give null here and add nothing.
    if (const auto* own = properties.object()) {
        for (const auto& [name, value] : *own) Put(all, name, value);
    }
    const auto timed = _timedEvents.find(eventName);
    if (timed != _timedEvents.end()) {
        const double now = _settings.clock ? _settings.clock() : 0.0;
        // Put last, so it replaces a $duration among the event's own properties. Started at 10.0
        // and tracked at 12.5 gives 2.5; a clock that ran backwards gives 0.
        Put(all, "$duration", Value::Number(std::max(0.0, now - timed->second)));
        _timedEvents.erase(timed);
    }
    std::string json;
    AppendObject(json, all);
    if (_settings.transport) _settings.transport(eventName, json);
}

void Mixpanel::StartTimedEvent(const std::string& eventName) {
    if (!IsTracking()) return;
    _timedEvents[eventName] = _settings.clock ? _settings.clock() : 0.0;
}

void Mixpanel::ClearTimedEvent(const std::string& eventName) { _timedEvents.erase(eventName); }

void Mixpanel::ClearTimedEvents() { _timedEvents.clear(); }

void Mixpanel::Register(const std::string& name, const Value& value) { Put(_superProperties, name, value); }

void Mixpanel::RegisterOnce(const std::string& name, const Value& value) {
    for (const auto& entry : _superProperties) {
        if (entry.first == name) return;
    }
    _superProperties.emplace_back(name, value);
}

void Mixpanel::Unregister(const std::string& name) {
    std::erase_if(_superProperties, [&name](const auto& entry) { return entry.first == name; });
}

void Mixpanel::OptOutTracking() {
    // Init does not clear this flag, so tracking stays off for this object.
    _optedOut = true;
    _timedEvents.clear();
}

void Mixpanel::Disable() { _disabled = true; }

}  // namespace sdk::mixpanel
