/*
 * Adds one command to the developer console; the web view backend is touched only when somebody
 * runs that command.
 */
#include "TBFramework/TBBase/WebView/TBBaseWebViewCommands.h"

#include <algorithm>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBConsole.h"
#include "sdk/Backends.h"
#include "sdk/webview/WebViewBackend.h"

namespace TB::Base::WebView {

void TBBaseWebViewCommands::RegisterWebViewCommands() {
    const auto names = TBConsole::CommandNames();
    // The console's own list of names serves as the guard, so no separate flag can drift from what
    // is really registered.
    if (std::find(names.begin(), names.end(), EnableDebuggingCommand) != names.end()) return;
    TBConsole::RegisterCommand(EnableDebuggingCommand, "Switches on remote debugging of web view contents",
                               [](const std::vector<std::string>&) {
                                   // The backend is looked up when the command runs, so
                                   // registering does not depend on it. Arguments are ignored and
                                   // the value is fixed to true: this command cannot switch
                                   // debugging off again.
                                   sdk::Backends::WebView()->SetWebContentsDebuggingEnabled(true);
                                   TBLogger::Log("TBBaseWebViewCommands",
                                                 "Webview Debugging enable, connect device to a pc and use Chrome for "
                                                 "debugging android builds or Safari to debug iOS. See the web view "
                                                 "component's documentation on remote debugging.");
                               });
}

}  // namespace TB::Base::WebView
