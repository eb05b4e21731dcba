/*
 * Turns a "weblogin" message from the in-app web view into a token login. Initialize hooks the
 * handler to the web view's message event; the handler then filters by path and arguments, checks
 * the open page, picks a token and passes it to the account manager. A message that fails one of
 * these steps is dropped before the login call.
 */
#include "TBFramework/TBAccount/TBAccountWebViewCallbackListener.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewSettings.h"
#include "engine/core/Application.h"
#include "engine/text/Utf.h"

namespace TB::Account {
namespace {

std::string Argument(const std::map<std::string, std::string>& arguments, const char* name) {
    const auto found = arguments.find(name);
    // A missing argument reads as an empty string, so the blank checks below cover absent and
    // blank tokens alike.
    return found != arguments.end() ? found->second : std::string();
}

}  // namespace

void TBAccountWebViewCallbackListener::Initialize() {
    // One delegate for the run: plain callables compare by identity.
    static const decltype(Base::WebView::TBBaseWebView::OnWebViewMessageReceived)::Handler handler(
        &TBAccountWebViewCallbackListener::HandleOnWebViewMessageReceived);
    // The static handler keeps one identity, so Contains finds it on a second Initialize and a
    // message is not handled twice.
    if (!Base::WebView::TBBaseWebView::OnWebViewMessageReceived.Contains(handler)) Base::WebView::TBBaseWebView::OnWebViewMessageReceived.Add(handler);
}

void TBAccountWebViewCallbackListener::HandleOnWebViewMessageReceived(std::string, std::string path,
                                                                      std::map<std::string, std::string> arguments) {
    // The path matches in any ASCII letter case, so "WebLogin" passes, while the argument names
    // below must match exactly.
    if (arguments.empty() || !engine::Utf::EqualsIgnoreCaseAscii(path, WebLoginPath)) return;
    // A token from a page that is not the app's own would sign the child into a stranger's account.
    const std::string page = Base::WebView::TBBaseWebView::CurrentWebPageUrl();
    // Checks the page open at the time of handling, and before any token is read from the
    // arguments.
    if (!Base::WebView::TBBaseWebViewSettings::IsTrustedPage(page, Base::WebView::TBBaseWebViewSettings::Load().trustedHosts)) {
        Core::TBAccountLogger::LogError(ClassName, "Ignored a web login from a page that is not trusted.");
        return;
    }
    std::string token;
    if (arguments.contains(SonelTokenArgument)) {
        if (engine::Application::isEditor()) {
            Core::TBAccountLogger::Log(ClassName, "Found soneltoken from webview callback but will ignore it for Editor");
        } else {
            token = Argument(arguments, SonelTokenArgument);
        }
    }
    // The second token is used when the first is absent, blank or skipped in the Editor: a blank
    // soneltoken with tbtoken "abc" logs in with "abc".
    if (engine::Utf::IsBlank(token)) token = Argument(arguments, TBTokenArgument);
    if (engine::Utf::IsBlank(token)) {
        // Logging in with no token would replace a logged-in user's stored token.
        Core::TBAccountLogger::LogError(ClassName, "Ignored a web login without a token.");
        return;
    }
    auto* account = TBAccount::Instance();
    if (!account || !account->UserAccountManager()) return;
    Core::TBAccountLogger::Log(ClassName, "Received a token for login from the web view.");
    // The region is China for every login made here, and the empty last argument means that no
    // callback gets the result.
    account->UserAccountManager()->LoginWithToken(token, Base::TBBaseRegion::China, {});
}

}  // namespace TB::Account
