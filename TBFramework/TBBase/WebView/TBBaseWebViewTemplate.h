#pragma once

namespace TB::Base::WebView {

// The web view overlay template, built in code and registered as the prefab
// "TBBaseWebViewOverlay": a camera canvas with the border background, the safe-area reference
// holding the portrait and landscape toolbars, the page rectangle the platform's web view
// follows, and the loading text.
class TBBaseWebViewTemplate {
public:
    static void Register();
};

}  // namespace TB::Base::WebView
