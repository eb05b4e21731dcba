#pragma once

#include <string>
#include <string_view>

namespace TB::Base::WebView {

// Page addresses and page messages as the web view logs them: what may carry a secret never
// reaches the log in the clear.
class TBBaseWebViewLogText {
public:
    // The address masked by engine::SecretMask (user information, secret query values) and its
    // fragment as "***".
    static std::string Address(std::string_view address);
    // A page message: scheme and command as they are, what follows the command in the path and
    // every argument value as "***" except "type" (the orientation and permission requests), so a
    // "weblogin" token never shows.
    static std::string Message(std::string_view rawMessage);
};

}  // namespace TB::Base::WebView
