#pragma once

#include <string>

namespace sdk::webview {

// The outcome of a script given to the web view.
struct WebViewResultPayload {
    static constexpr const char* Success = "0";
    static constexpr const char* ScriptError = "1";
    static constexpr const char* NoPage = "2";

    std::string Identifier;  // one per script run
    std::string ResultCode;  // Success, or why it failed
    std::string Data;        // the script's value as text, or the error's message
};

}  // namespace sdk::webview
