/*
 * Converts event parameters to JSON, to log lines and to plain text pairs, and masks or merges
 * them. The class keeps no state. Parameters are lists of pairs, so entry order is kept throughout
 * and a key may occur twice unless the merge refuses it. TextOf is the common base for text
 * output, while the JSON writer formats top-level values itself because JSON needs other forms for
 * booleans and none.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"

#include <charconv>
#include <type_traits>

#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "engine/text/JsonWriter.h"

namespace TB::Analytics {

namespace {

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale: 0.1 gives 0.1 and 3.0 gives 3. That takes at most 24 characters, so the
// buffer cannot run out and the error code needs no check.
std::string NumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The comparison is exact and case-sensitive, so each spelling in use needs its own entry.
bool TBAnalyticsRuntimeUtils::IsPersonalKey(std::string_view key) {
    return key == "Account_UserId" || key == "UserId" || key == "userId";
}

// Works on a copy, so the caller's values stay intact for sending. A none value is left alone and
// still reads as null in the log.
TBAnalyticsParameters TBAnalyticsRuntimeUtils::MaskedForLog(const TBAnalyticsParameters& parameters) {
    TBAnalyticsParameters masked = parameters;
    for (auto& [key, value] : masked)
        if (IsPersonalKey(key) && !value.IsNone()) value = "***";
    return masked;
}

TBAnalyticsRuntimeUtils::TextParameters TBAnalyticsRuntimeUtils::MaskedForLog(const TextParameters& parameters) {
    TextParameters masked = parameters;
    for (auto& [key, value] : masked)
        if (IsPersonalKey(key)) value = "***";
    return masked;
}

std::string TBAnalyticsRuntimeUtils::Quote(std::string_view text) {
    std::string out;
    engine::JsonWriter::AppendEscaped(out, text);
    return out;
}

std::string TBAnalyticsRuntimeUtils::TextOf(const TBAnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, TBAnalyticsValue::None>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                // Booleans need their own branch: the last one would print them as 1 and 0.
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, double>) {
                return NumberText(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, TBAnalyticsValue::Collection>) {
                return ConvertCollectionToJSONArrayString(v);
            } else {
                return std::to_string(v);
            }
        },
        value.value());
}

std::string TBAnalyticsRuntimeUtils::ConvertCollectionToJSONArrayString(const TBAnalyticsValue::Collection& collection) {
    std::string out = "[";
    for (size_t i = 0; i < collection.size(); ++i) {
        if (i > 0) out += ',';
        // Elements are always quoted, whatever their type: 1, true and none become
        // ["1","True",""]. A nested collection is first turned into its own array text and then
        // quoted as one string, so it does not stay a JSON array.
        out += Quote(TextOf(collection[i]));
    }
    return out + "]";
}

// A null pointer gives an empty object. Entries n = 3, ok = true and gone = none give
// {"n":3,"ok":true}.
std::string TBAnalyticsRuntimeUtils::DictionaryToJSONString(const TBAnalyticsParameters* parameters) {
    if (!parameters) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : *parameters) {
        // The key is captured under a new name because lambdas could not capture structured
        // bindings directly before C++20.
        std::string written = std::visit(
            [&key = key](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, TBAnalyticsValue::None>) {
                    TBAnalyticsLogger::LogError(ClassName, "Null value for parameter: " + key);
                    return {};
                } else if constexpr (std::is_same_v<V, bool>) {
                    return v ? "true" : "false";
                } else if constexpr (std::is_same_v<V, double>) {
                    // JSON has no NaN or infinity: such a number goes as text.
                    if (v != v || v - v != 0) return Quote(NumberText(v));
                    return NumberText(v);
                } else if constexpr (std::is_same_v<V, std::string>) {
                    return Quote(v);
                } else if constexpr (std::is_same_v<V, TBAnalyticsValue::Collection>) {
                    return ConvertCollectionToJSONArrayString(v);
                } else {
                    return std::to_string(v);
                }
            },
            value.value());
        // Empty text can only mean none here, since an empty string is written as two quotes and
        // an empty collection as two brackets. The comma flag changes only after this test, so a
        // skipped first entry leaves no leading comma.
        if (written.empty()) continue;
        if (!first) out += ',';
        first = false;
        out += Quote(key) + ":" + written;
    }
    return out + "}";
}

// Masks nothing itself; a list holding personal keys has to go through MaskedForLog first.
std::string TBAnalyticsRuntimeUtils::DictionaryToString(const TBAnalyticsParameters& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) out += " - " + key + " = " + (value.IsNone() ? "null" : TextOf(value)) + " ";
    return out;
}

std::string TBAnalyticsRuntimeUtils::DictionaryToString(const TextParameters& parameters) {
    std::string out;
    for (const auto& [key, value] : parameters) out += " - " + key + " = " + value + " ";
    return out;
}

// Types are lost: none and an empty string look the same afterwards, and FromText turns every
// value into a string, so a former 5 is then written to JSON in quotes.
TBAnalyticsRuntimeUtils::TextParameters TBAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(
    const TBAnalyticsParameters& parameters) {
    TextParameters out;
    out.reserve(parameters.size());
    for (const auto& [key, value] : parameters) out.emplace_back(key, TextOf(value));
    return out;
}

TBAnalyticsParameters TBAnalyticsRuntimeUtils::FromText(const TextParameters& parameters) {
    TBAnalyticsParameters out;
    out.reserve(parameters.size());
    for (const auto& [key, value] : parameters) out.emplace_back(key, TBAnalyticsValue(value));
    return out;
}

void TBAnalyticsRuntimeUtils::AppendParametersToDictionary(TBAnalyticsParameters* destination,
                                                           const TBAnalyticsParameters* source) {
    if (!destination || !source) return;
    for (const auto& [key, value] : *source) {
        bool present = false;
        // Searches the destination as it grows, so a key repeated within the source is refused the
        // second time too. If both pointers name the same list, every key is found and nothing is
        // appended during the loop.
        for (const auto& entry : *destination) present = present || entry.first == key;
        if (present) {
            TBAnalyticsLogger::LogError(ClassName, "Can't add parameter: " + key + " since it already exists.");
            continue;
        }
        destination->emplace_back(key, value);
    }
}

}  // namespace TB::Analytics
