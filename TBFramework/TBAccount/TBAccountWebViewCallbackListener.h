#pragma once

#include <map>
#include <string>

namespace TB::Account {

// Lets a page of the in-app web view log the user in with a token ("weblogin"). Only the app's
// own pages may: a message is honoured only while the open page is a trusted one (the web
// view's trusted hosts). The token is never logged. Main thread only.
class TBAccountWebViewCallbackListener {
public:
    static constexpr const char* ClassName = "TBAccountWebViewCallbackListener";
    static constexpr const char* WebLoginPath = "weblogin";
    // A token of the phone-login SDK's account system.
    static constexpr const char* SonelTokenArgument = "soneltoken";
    // A token of the module's own account system.
    static constexpr const char* TBTokenArgument = "tbtoken";
    static constexpr const char* RegionArgument = "region";

    // Once per run: listens to the web view's page messages.
    static void Initialize();
    static void HandleOnWebViewMessageReceived(std::string rawMessage, std::string path,
                                               std::map<std::string, std::string> arguments);
};

}  // namespace TB::Account
