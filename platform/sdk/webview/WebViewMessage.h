#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::webview {

// A page-to-app message: a navigation of the page to one of the web view's URL schemes,
// "scheme://path?key=value&...". Path and arguments are percent-decoded; a key given twice keeps
// its last value.
struct WebViewMessage {
    // At most this many bytes of message text; a page cannot make the app hold more.
    static constexpr std::size_t MaxLength = 64 * 1024;

    std::string RawMessage;
    std::string Scheme;  // lower case
    std::string Path;
    std::map<std::string, std::string> Args;

    // Empty, with `error` saying why, for text that is no "scheme://..." address or is too long.
    static std::optional<WebViewMessage> Parse(std::string_view raw, std::string* error = nullptr);
};

}  // namespace sdk::webview
