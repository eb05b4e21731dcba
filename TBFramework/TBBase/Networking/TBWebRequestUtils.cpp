#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "engine/text/UriEscape.h"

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

bool HasKey(const TBWebRequestUtils::Parameters& parameters, const std::string& key) {
    return std::any_of(parameters.begin(), parameters.end(), [&key](const auto& p) { return p.first == key; });
}

}  // namespace

std::optional<TBWebRequestUtils::Parameters> TBWebRequestUtils::GetUrlParameters(const engine::Uri& address,
                                                                                  std::string* error) {
    std::string query = engine::UriEscape::UnescapeDataString(QueryOf(address));
    std::erase(query, '?');
    Parameters parameters;
    size_t start = 0;
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string piece = query.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const auto equals = piece.find('=');
        if (equals == std::string::npos) {
            Fail(error, "Malformed query: \"" + piece + "\" has no value");
            return std::nullopt;
        }
        std::string key = piece.substr(0, equals);
        if (HasKey(parameters, key)) {
            Fail(error, "Malformed query: the key \"" + key + "\" is given twice");
            return std::nullopt;
        }
        parameters.emplace_back(std::move(key), piece.substr(equals + 1));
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
    for (const auto& parameter : *own)
        if (!HasKey(parameters, parameter.first)) all.push_back(parameter);
    std::string joined;
    for (const auto& [key, value] : all) {
        if (!joined.empty()) joined += '&';
        joined += key + "=" + (key == "q" ? value : engine::UriEscape::EscapeUriString(value));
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
