#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "android/AndroidJavaException.h"

namespace android {

// One argument or answer of a native call. std::monostate is Java's null (also a void answer).
using AndroidValue =
    std::variant<std::monostate, bool, int, int64_t, float, double, std::string, std::vector<std::string>>;

// The Java name of the held type: "null", "boolean", "int", "long", "float", "double",
// "String", "String[]".
const char* AndroidValueTypeName(const AndroidValue& value);

inline bool IsNull(const AndroidValue& value) { return std::holds_alternative<std::monostate>(value); }

// Reads the value as T, with Java's widening where no information is lost (int as long or double,
// float as double). std::optional<std::string> reads null as empty. False, `out` untouched,
// when the value does not fit.
template <class T>
bool TryGetAndroidValue(const AndroidValue& value, T& out) {
    if constexpr (std::is_same_v<T, AndroidValue>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (IsNull(value)) {
            out.reset();
            return true;
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            out = *text;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (const auto* number = std::get_if<int>(&value)) {
            out = *number;
            return true;
        }
        if (const auto* number = std::get_if<int64_t>(&value)) {
            out = *number;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, double>) {
        if (const auto* number = std::get_if<int>(&value)) {
            out = *number;
            return true;
        }
        if (const auto* number = std::get_if<float>(&value)) {
            out = *number;
            return true;
        }
        if (const auto* number = std::get_if<double>(&value)) {
            out = *number;
            return true;
        }
        return false;
    } else {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>>,
                      "not a type a native call answers");
        if (const auto* held = std::get_if<T>(&value)) {
            out = *held;
            return true;
        }
        return false;
    }
}

// As TryGetAndroidValue with a fallback.
template <class T>
T GetAndroidValueOr(const AndroidValue& value, T fallback) {
    T out = fallback;
    TryGetAndroidValue(value, out);
    return out;
}

// A C++ argument as the value the native side receives: texts as String, integers up to 32 bits
// as int and wider ones as long, nullptr as null.
template <class T>
AndroidValue ToAndroidValue(const T& argument) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, AndroidValue>) {
        return argument;
    } else if constexpr (std::is_same_v<U, std::monostate> || std::is_same_v<U, std::nullptr_t>) {
        return std::monostate{};
    } else if constexpr (std::is_same_v<U, bool>) {
        return argument;
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return argument;
    } else if constexpr (std::is_integral_v<U> && !std::is_same_v<U, char>) {
        if constexpr (sizeof(U) < sizeof(int64_t)) {
            return static_cast<int>(argument);
        } else {
            return static_cast<int64_t>(argument);
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(argument));
    } else if constexpr (std::is_same_v<U, std::vector<std::string>>) {
        return argument;
    } else {
        static_assert(std::is_same_v<U, AndroidValue>, "not a type a native call takes");
        return {};
    }
}

template <class... Args>
std::vector<AndroidValue> ToAndroidValues(const Args&... arguments) {
    return std::vector<AndroidValue>{ToAndroidValue(arguments)...};
}

// The answer of `where` ("com.x.Y.method") as R; void ignores it. Throws AndroidJavaException
// (a ClassCastException) when the answer does not fit R. A null answer reads as the empty text
// for std::string, as Java's null string does in the bridge.
template <class R>
R FromAndroidAnswer(const AndroidValue& answer, const std::string& where) {
    if constexpr (std::is_void_v<R>) {
        (void)answer;
        (void)where;
    } else {
        R out{};
        if constexpr (std::is_same_v<R, std::string>) {
            if (IsNull(answer)) return out;
        }
        if (!TryGetAndroidValue(answer, out)) {
            throw AndroidJavaException("java.lang.ClassCastException: " + where + " answered " +
                                       AndroidValueTypeName(answer));
        }
        return out;
    }
}

}  // namespace android
