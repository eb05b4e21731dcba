#pragma once

#include <functional>
#include <string>

namespace TB::NativeUtilities::Popup {

// The two-button native popup of the native utilities: the framework's native dialog shown with
// a numbered answer, 1 for the yes button and 0 for the no button (or the back key where the
// platform has one). A popup dismissed without an answer never calls back. Main thread only.
class TBNativePopup {
public:
    static void ShowPopup(const std::string& title, const std::string& message, const std::string& yesText,
                          const std::string& noText, std::function<void(int)> callback);
    // The iOS return path: the remembered callback with the value.
    static void HandleOnIOSActionSelected(int value);
};

}  // namespace TB::NativeUtilities::Popup
