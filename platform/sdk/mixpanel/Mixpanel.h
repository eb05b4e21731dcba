#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::mixpanel {

// The Mixpanel SDK's value type: what a property can hold. Dates are milliseconds since the
// epoch (UTC); colours are four channels from 0 to 1.
class Value {
public:
    using List = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;
    struct Date {
        int64_t unixMilliseconds = 0;
        bool operator==(const Date&) const = default;
    };
    struct Colour {
        float r = 0, g = 0, b = 0, a = 1;
        bool operator==(const Colour&) const = default;
    };
    enum class Kind { Text, Number, Boolean, Date, Colour, List, Object };

    Value() : _value(std::string()) {}
    static Value Text(std::string text) { return Value(Storage(std::move(text))); }
    static Value Number(double number) { return Value(Storage(number)); }
    static Value Boolean(bool flag) { return Value(Storage(flag)); }
    static Value FromDate(Date date) { return Value(Storage(date)); }
    static Value FromColour(Colour colour) { return Value(Storage(colour)); }
    static Value FromList(List items) { return Value(Storage(std::move(items))); }
    static Value FromObject(Object members) { return Value(Storage(std::move(members))); }

    Kind kind() const { return static_cast<Kind>(_value.index()); }
    const std::string* text() const { return std::get_if<std::string>(&_value); }
    const double* number() const { return std::get_if<double>(&_value); }
    const bool* boolean() const { return std::get_if<bool>(&_value); }
    const Date* date() const { return std::get_if<Date>(&_value); }
    const Colour* colour() const { return std::get_if<Colour>(&_value); }
    const List* list() const { return std::get_if<List>(&_value); }
    const Object* object() const { return std::get_if<Object>(&_value); }

    // JSON as the SDK sends it: dates as ISO 8601 text, colours as "#RRGGBBAA".
    std::string ToJson() const;

    bool operator==(const Value& other) const { return _value == other._value; }

private:
    using Storage = std::variant<std::string, double, bool, Date, Colour, List, Object>;
    explicit Value(Storage value) : _value(std::move(value)) {}
    Storage _value;
};

struct Settings {
    std::string runtimeToken;
    std::string debugToken;
    // Real seconds, for the durations of timed events.
    std::function<double()> clock;
    // Where a tracked event goes: its name and its properties as one JSON object text.
    std::function<void(const std::string& eventName, const std::string& propertiesJson)> transport;
};

// The Mixpanel SDK without its servers: it keeps the super properties and the timed events as
// the SDK does and hands every tracked event to the settings' transport. Once opted out or
// disabled it tracks nothing. Main thread only.
class Mixpanel {
public:
    void Init(Settings settings);
    bool IsInitialized() const { return _initialized; }

    void SetDebug(bool enabled) { _debug = enabled; }
    bool IsDebug() const { return _debug; }
    void SetFlushInterval(int seconds) { _flushInterval = seconds; }
    int FlushInterval() const { return _flushInterval; }

    void Track(const std::string& eventName);
    void Track(const std::string& eventName, const Value& properties);
    // The next Track of the name carries "$duration" in seconds.
    void StartTimedEvent(const std::string& eventName);
    void ClearTimedEvent(const std::string& eventName);
    void ClearTimedEvents();

    void Register(const std::string& name, const Value& value);
    // Only when the name is not registered yet.
    void RegisterOnce(const std::string& name, const Value& value);
    void Unregister(const std::string& name);
    const Value::Object& SuperProperties() const { return _superProperties; }

    // Made at Init, for this run.
    const std::string& DistinctId() const { return _distinctId; }
    void OptOutTracking();
    void Disable();
    bool IsTracking() const { return _initialized && !_optedOut && !_disabled; }
    const Settings& CurrentSettings() const { return _settings; }

private:
    Settings _settings;
    bool _initialized = false;
    bool _debug = false;
    bool _optedOut = false;
    bool _disabled = false;
    int _flushInterval = 60;
    std::string _distinctId;
    Value::Object _superProperties;
    std::map<std::string, double> _timedEvents;
};

}  // namespace sdk::mixpanel
