#pragma once

namespace TB::Base::WebView {

class TBBaseWebViewSupportChecker {
public:
    // On iOS from version 10 on; everywhere else.
    static bool IsWebViewSupported();
    // The channels whose devices must not be rotated (BuBuGao, Hachi): the web view never asks
    // for an orientation there.
    static bool ShouldIgnoreRotationOnDevice();
};

}  // namespace TB::Base::WebView
