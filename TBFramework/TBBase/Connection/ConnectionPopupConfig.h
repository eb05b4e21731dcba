#pragma once

#include <functional>
#include <string>

namespace TB::Base {

// What a connection popup says.
struct ConnectionPopupConfig {
    std::string Message;
    std::string Watermark;
    std::string PopupReason;
};

// A popup that offers to try again: the callback hears true to try again, false to give up.
struct TryAgainConnectionPopupConfig : ConnectionPopupConfig {
    std::function<void(bool)> TryAgainCallback;
    std::function<void()> PopupShownCallback;
    std::string CancelButtonText;
};

}  // namespace TB::Base
