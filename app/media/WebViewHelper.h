#pragma once

#include <map>
#include <string>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "app/core/IInputBlocker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::QL {

// The app's layer over the framework web view. From Initialize on it treats every page alike,
// whoever opened it: while a page shows, the app's taps, swipes, back key and ambient sound are
// held, a deep link closes the page first, and the game is paused when the last Open asked for
// it; the app's own pages may ask to turn the screen. OnWebPageFlowFinished is raised when a
// page has closed (or went to the outside browser). Main thread only.
class WebViewHelper {
public:
    static constexpr const char* ClassName = "WebViewHelper";

    // Held with the input, back-key and ambient-sound blockers while a page shows; it lives on
    // the helper's hidden object "WebViewHelper", kept across scene loads.
    class WebPageInputBlocker : public engine::Behaviour, public Core::IInputBlocker {
    public:
        bool BlockTap() const override { return true; }
        bool BlockSwap() const override { return true; }
    };

    static engine::Event<>& OnWebPageFlowFinished();

    // Subscribes the helper to the framework web view's opened, message and closed events;
    // a second call does nothing. Open calls it when the service set-up has not.
    static void Initialize();
    static bool IsInitialized();

    // The web view's id, or -1 when none was opened.
    static int Open(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                    bool showToolbar, bool enablePageSafeArea);
    // A page is showing.
    static bool IsOpen();

private:
    static void HandleOnWebViewOpened(int viewId);
    static void HandleOnWebViewMessageReceived(std::string rawMessage, std::string path,
                                               std::map<std::string, std::string> arguments);
    static void HandleOnWebViewClosed(int viewId);
    static void HandleOnURLOpenedInBrowser(std::string url);
    static void Finish();
};

}  // namespace TB::QL
