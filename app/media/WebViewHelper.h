#pragma once

#include <map>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/WebView/WebViewOrientation.h"
#include "app/core/IInputBlocker.h"
#include "app/utils/NormalSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace TB::QL {

// The app's layer over the framework web view. From Initialize on it treats every page alike,
// whoever opened it: while a page shows, the app's taps, swipes, back key and ambient sound are
// held, a deep link closes the page first, and the game is paused when the last Open asked for
// it; the app's own pages may ask to turn the screen. OnWebPageFlowFinished is raised when a
// page has closed (or went to the outside browser), with the page's view id. Pages show with the
// app's look: a Chinese close button and loading text, a grey-on-white toolbar, cookies cleared
// before and after; the music is off while a page shows. Main thread only.
class WebViewHelper {
public:
    static constexpr const char* ClassName = "WebViewHelper";
    static constexpr const char* DoneButtonText = "关闭";
    static constexpr const char* LoadingText = "载入中……";
    static inline const engine::Color WebViewToolbarTextColor{0.21f, 0.21f, 0.21f, 1.0f};
    static inline const engine::Color WebViewToolbarColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Held with the input, back-key and ambient-sound blockers while a page shows; it lives on
    // the helper's hidden object "WebViewHelper", kept across scene loads.
    class WebPageInputBlocker : public engine::Behaviour, public Core::IInputBlocker {
    public:
        bool BlockTap() const override { return true; }
        bool BlockSwap() const override { return true; }
    };

    static engine::Event<int>& OnWebPageFlowFinished();

    // Subscribes the helper to the framework web view's opened, message and closed events;
    // a second call does nothing. Open calls it when the service set-up has not.
    static void Initialize();
    static bool IsInitialized();

    // The web view's id, or -1 when none was opened. On a channel that turns the screen only one
    // way the page shows in landscape, whatever was asked.
    static int Open(const std::string& url, bool pauseGame, Base::WebView::WebViewOrientation orientation,
                    bool showToolbar, bool enablePageSafeArea);
    // A page is showing: from its opened event until the close handling, a frame after it closed.
    static bool IsOpen();
    static bool WebViewIsOpened() { return IsOpen(); }

private:
    static void HandleOnWebViewOpened(int viewId);
    static void HandleOnWebViewMessageReceived(std::string rawMessage, std::string path,
                                               std::map<std::string, std::string> arguments);
    static void HandleOnWebViewClosed(int viewId);
    static void HandleOnURLOpenedInBrowser(std::string url);
    static void Finish();
};

// An address's body and its query's pairs.
struct UrlData {
    std::string Body;
    std::map<std::string, std::string> Params;
};

class UrlHelper : public NormalSingleton<UrlHelper> {
public:
    // "a?x=1&y=2" is the body "a" with x = 1 and y = 2. A piece without "=" is a key with an empty
    // value; empty pieces are passed over; a repeated key keeps its last value.
    UrlData GetUrlData(const std::string& url) const;
    // The same for an address from outside (a scanned code), read strictly: false, and nothing
    // kept, when a piece lacks "=" or a key comes twice; a value keeps all after its first "=".
    bool TryGetUrlData(std::string_view url, UrlData& data) const;
};

}  // namespace TB::QL
