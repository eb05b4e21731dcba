#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"

namespace TB::Analytics {

// The dictionary helpers for event parameters, shared with other subsystems.
class TBAnalyticsRuntimeUtils {
public:
    static constexpr const char* ClassName = "TBAnalyticsRuntimeUtils";
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    // One JSON object in the parameters' order. Keys and texts are escaped, so any text makes
    // valid JSON; a none value leaves its entry out (with an error line), a collection becomes
    // an array of quoted texts.
    static std::string DictionaryToJSONString(const TBAnalyticsParameters* parameters);
    static std::string DictionaryToJSONString(const TBAnalyticsParameters& parameters) {
        return DictionaryToJSONString(&parameters);
    }
    // "[" + each element's text form quoted (none as "") + "]".
    static std::string ConvertCollectionToJSONArrayString(const TBAnalyticsValue::Collection& collection);
    // " - key = value " per entry, for log lines; none reads as "null".
    static std::string DictionaryToString(const TBAnalyticsParameters& parameters);
    static std::string DictionaryToString(const TextParameters& parameters);
    // The same entries with each value's text form (none as "").
    static TextParameters GetStringObjectDictAsStringString(const TBAnalyticsParameters& parameters);
    static TBAnalyticsParameters FromText(const TextParameters& parameters);
    // Adds the source's entries; a key the destination already has keeps the destination's value.
    static void AppendParametersToDictionary(TBAnalyticsParameters* destination, const TBAnalyticsParameters* source);

    // Keys whose values identify a person (the account's user id): log lines show "***".
    static bool IsPersonalKey(std::string_view key);
    static TBAnalyticsParameters MaskedForLog(const TBAnalyticsParameters& parameters);
    static TextParameters MaskedForLog(const TextParameters& parameters);

    // The value's text form: numbers in decimal, booleans "True"/"False", none empty.
    static std::string TextOf(const TBAnalyticsValue& value);
    // A JSON string literal of the text, quotes included.
    static std::string Quote(std::string_view text);
};

}  // namespace TB::Analytics
