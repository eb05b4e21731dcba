#pragma once

namespace TB::Base::WebView {

// The orientation wanted while a web view is open.
enum class WebViewOrientation { FollowApp = 0, Portrait = 1, Landscape = 2 };

// The enumerator name; the number for values outside the list.
const char* ToString(WebViewOrientation orientation);

}  // namespace TB::Base::WebView
