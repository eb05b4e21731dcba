#include "sdk/webview/WebViewMessage.h"

#include "engine/text/QueryPair.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"

namespace sdk::webview {
namespace {

bool IsSchemeCharacter(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

std::optional<WebViewMessage> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view raw, std::string* error) {
    if (raw.size() > MaxLength)
        return Fail(error, "a message of " + std::to_string(raw.size()) + " bytes is longer than " +
                               std::to_string(MaxLength));
    const auto separator = raw.find("://");
    if (separator == std::string_view::npos || separator == 0) return Fail(error, "no \"scheme://\" at the start");
    for (size_t i = 0; i < separator; ++i)
        if (!IsSchemeCharacter(raw[i], i == 0)) return Fail(error, "the scheme has a character that is not allowed");

    WebViewMessage message;
    message.RawMessage = std::string(raw);
    message.Scheme = engine::Utf::ToLowerAscii(raw.substr(0, separator));
    std::string_view rest = raw.substr(separator + 3);
    rest = rest.substr(0, rest.find('#'));
    const auto query = rest.find('?');
    message.Path = engine::UriEscape::UnescapeDataString(rest.substr(0, query));
    if (query == std::string_view::npos) return message;
    for (const auto& pair : engine::QueryPair::SplitQuery(rest.substr(query + 1), engine::SplitEmpty::Skip)) {
        std::string key = pair.Key(engine::QueryUnescape::Percent);
        if (!key.empty()) message.Args[std::move(key)] = pair.Value(engine::QueryUnescape::Percent);
    }
    return message;
}

}  // namespace sdk::webview
