/*
 * Turns a web view orientation into a fixed text literal, so the returned pointer stays valid and
 * needs no freeing.
 */
#include "TBFramework/TBBase/WebView/WebViewOrientation.h"

namespace TB::Base::WebView {

const char* ToString(WebViewOrientation orientation) {
    switch (orientation) {
        case WebViewOrientation::FollowApp: return "FollowApp";
        case WebViewOrientation::Portrait: return "Portrait";
        case WebViewOrientation::Landscape: return "Landscape";
    }
    return "Unknown";
}

}  // namespace TB::Base::WebView
