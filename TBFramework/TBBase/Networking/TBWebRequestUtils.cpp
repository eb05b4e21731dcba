#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"

#include <string_view>
#include <unordered_set>

#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/QueryPair.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The query text that GetUrlParameters reads.
std::string QueryOf(const engine::Uri& address) {
    if (address.IsAbsoluteUri()) return address.Query();
    const std::string& text = address.OriginalString();
    const auto question = text.find('?');
    return question == std::string::npos ? std::string() : text.substr(question);
}

// The keys of `parameters`, for lookups that stay cheap on queries of many thousand pairs.
std::unordered_set<std::string_view> KeysOf(const TBWebRequestUtils::Parameters& parameters) {
    std::unordered_set<std::string_view> keys;
    keys.reserve(parameters.size());
    for (const auto& parameter : parameters) keys.insert(parameter.first);
    return keys;
}

// Escaped as a URI string, and then the two characters that would end a pair or the query.
std::string EscapeQueryPart(std::string_view text) {
    std::string escaped;
    for (const char c : engine::UriEscape::EscapeUriString(text)) {
        if (c == '&') escaped += "%26";
        else if (c == '#') escaped += "%23";
        else escaped += c;
    }
    return escaped;
}

}  // namespace

std::optional<TBWebRequestUtils::Parameters> TBWebRequestUtils::GetUrlParameters(const engine::Uri& address,
                                                                                  std::string* error) {
    std::string query = engine::UriEscape::UnescapeDataString(QueryOf(address));
    std::erase(query, '?');
    Parameters parameters;
    // Views into `query`, which outlives the set.
    std::unordered_set<std::string_view> seen;
    for (const auto& pair : engine::QueryPair::SplitQuery(query, engine::SplitEmpty::Skip)) {
        if (!pair.hasValue) {
            Fail(error, "Malformed query: \"" + engine::Utf::LogExcerpt(pair.text) + "\" has no value");
            return std::nullopt;
        }
        if (!seen.insert(pair.key).second) {
            Fail(error, "Malformed query: the key \"" + engine::Utf::LogExcerpt(pair.key) + "\" is given twice");
            return std::nullopt;
        }
        parameters.emplace_back(std::string(pair.key), std::string(pair.value));
    }
    return parameters;
}

std::optional<TBWebRequestUtils::Parameters> TBWebRequestUtils::GetUrlParameters(const std::string& url,
                                                                                  std::string* error) {
    engine::Uri address;
    if (!engine::Uri::TryParse(url, address, error)) return std::nullopt;
    return GetUrlParameters(address, error);
}

std::optional<engine::Uri> TBWebRequestUtils::AddParametersToUrl(const engine::Uri& address,
                                                                 const Parameters& parameters, std::string* error) {
    if (address.ToString().empty() || parameters.empty()) return address;
    const auto own = GetUrlParameters(address, error);
    if (!own) return std::nullopt;

    Parameters all = parameters;
    const auto given = KeysOf(parameters);
    for (const auto& parameter : *own)
        if (!given.contains(parameter.first)) all.push_back(parameter);
    std::string joined;
    for (const auto& [key, value] : all) {
        if (!joined.empty()) joined += '&';
        // Pairs were read unescaped; escaped again, a "%26" or "%23" in one cannot turn into a
        // separator or start a fragment.
        joined += EscapeQueryPart(key) + "=" + (key == "q" ? value : EscapeQueryPart(value));
    }

    std::string text;
    if (address.IsAbsoluteUri()) {
        const std::string absolute = address.AbsoluteUri();
        text = absolute.substr(0, absolute.size() - address.Query().size() - address.Fragment().size()) + "?" + joined +
               address.Fragment();
    } else {
        const std::string& original = address.OriginalString();
        text = original.substr(0, original.find('?')) + "?" + joined;
    }
    engine::Uri result;
    if (!engine::Uri::TryParse(text, result, error)) return std::nullopt;
    return result;
}

std::optional<std::string> TBWebRequestUtils::AddParametersToUrl(const std::string& url, const Parameters& parameters,
                                                                 std::string* error) {
    engine::Uri address;
    if (!engine::Uri::TryParse(url, address, error)) return std::nullopt;
    const auto result = AddParametersToUrl(address, parameters, error);
    if (!result) return std::nullopt;
    return result->ToString();
}

std::string TBWebRequestUtils::DictionaryToJSONString(const ValueMap& map) {
    std::string text = "{";
    for (const auto& [key, value] : map) {
        if (text.size() > 1) text += ',';
        text += engine::Json::Escape(key) + ":";
        if (const auto* string = std::get_if<std::string>(&value)) {
            text += engine::Json::Escape(*string);
        } else if (std::holds_alternative<std::monostate>(value)) {
            text += "\"\"";
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            text += *flag ? "True" : "False";
        } else if (const auto* integer = std::get_if<int64_t>(&value)) {
            text += std::to_string(*integer);
        } else {
            text += engine::FormatValue(engine::FormatArg(std::get<double>(value)), "");
        }
    }
    return text + "}";
}

}  // namespace TB::Base
