#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/WebView/TBBaseWebViewConfig.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Screen.h"

namespace TB::Base::WebView::Core {

// Turns the app for a web view that wants portrait or landscape (from its address's parameter
// "webview-orientation", else from its configuration) and back to the orientation it was opened
// in when it closes. One per web view.
class TBBaseWebViewOrientationHelper {
public:
    static constexpr const char* ClassName = "TBBaseWebViewOrientationHelper";
    static constexpr const char* WebViewOrientationUrlParameter = "webview-orientation";
    // Named like its type, as the callers know it.
    static const TB::Base::RotationChangeExtraConfig RotationChangeExtraConfig;

    explicit TBBaseWebViewOrientationHelper(engine::ScreenOrientation defaultScreenOrientation)
        : _defaultScreenOrientation(defaultScreenOrientation) {}

    void OrientAppForWebView(const std::string& address, const TBBaseWebViewConfig& configuration,
                             std::function<void()> completion);
    void Close(std::function<void()> completion);

    engine::ScreenOrientation DefaultScreenOrientation() const { return _defaultScreenOrientation; }

    // What the address's "webview-orientation" asks for. Only the query between the first "?" and
    // a second one is read, and only the first piece so named counts; a value that is a name of
    // WebViewOrientation or a number (any number, ignoring case and surrounding blanks) parses.
    enum class UrlOrientation { Absent, Parsed, Unparsable };
    struct UrlRequest {
        UrlOrientation outcome = UrlOrientation::Absent;
        int value = 0;  // a WebViewOrientation, or another number
    };
    static UrlRequest ReadUrlOrientation(std::string_view address);

private:
    engine::ScreenOrientation _defaultScreenOrientation;
};

}  // namespace TB::Base::WebView::Core
