#pragma once

#include <string>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "engine/core/Event.h"

namespace TB::QL {

// The app's way into the framework web view: opens a page with the app's options and, when asked,
// pauses the game (time scale 0) until the page closes. OnWebPageFlowFinished is raised when a
// page opened here has closed (or went to the outside browser). Main thread only.
class WebViewHelper {
public:
    static constexpr const char* ClassName = "WebViewHelper";

    static engine::Event<>& OnWebPageFlowFinished();

    // The web view's id, or -1 when none was opened.
    static int Open(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                    bool showToolbar, bool enablePageSafeArea);
    // A page opened here is still showing.
    static bool IsOpen();
};

}  // namespace TB::QL
