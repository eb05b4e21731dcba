#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TB::Analytics {

// One event parameter value as callers hand it over. Besides the scalars the services accept,
// it can be none or a collection: the engine's service takes neither, so its manager drops them.
class TBAnalyticsValue {
public:
    struct None {};
    using Collection = std::vector<TBAnalyticsValue>;
    using Storage = std::variant<None, bool, int, int64_t, double, std::string, Collection>;

    TBAnalyticsValue() = default;
    TBAnalyticsValue(bool value) : _value(value) {}
    TBAnalyticsValue(int value) : _value(value) {}
    TBAnalyticsValue(int64_t value) : _value(value) {}
    TBAnalyticsValue(double value) : _value(value) {}
    TBAnalyticsValue(std::string value) : _value(std::move(value)) {}
    TBAnalyticsValue(std::string_view value) : _value(std::string(value)) {}
    // Without this a string literal would become a bool.
    TBAnalyticsValue(const char* value) : _value(std::string(value ? value : "")) {}
    TBAnalyticsValue(Collection items) : _value(std::move(items)) {}

    static TBAnalyticsValue MakeNone() { return TBAnalyticsValue(); }

    bool IsNone() const { return std::holds_alternative<None>(_value); }
    bool IsCollection() const { return std::holds_alternative<Collection>(_value); }
    const Storage& value() const { return _value; }

private:
    Storage _value;
};

// In the caller's order.
using TBAnalyticsParameters = std::vector<std::pair<std::string, TBAnalyticsValue>>;

}  // namespace TB::Analytics
