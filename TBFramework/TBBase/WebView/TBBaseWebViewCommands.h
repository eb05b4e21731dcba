#pragma once

namespace TB::Base::WebView {

// The web view's developer-console command: remote debugging of web contents.
class TBBaseWebViewCommands {
public:
    static constexpr const char* EnableDebuggingCommand = "webview-debugging";

    // Once, when the app loads; later calls do nothing.
    static void RegisterWebViewCommands();
};

}  // namespace TB::Base::WebView
