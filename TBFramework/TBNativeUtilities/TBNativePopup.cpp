/*
 * Shows a yes/no native dialog and turns its bool answer into 1 or 0 for the caller's callback. A
 * second route, HandleOnIOSActionSelected, hands a number to the callback of the latest ShowPopup.
 */
#include "TBFramework/TBNativeUtilities/TBNativePopup.h"

#include "TBFramework/TBBase/Native/TBNativePopup.h"
#include "engine/core/StaticState.h"

namespace TB::NativeUtilities::Popup {
namespace {

// The first call also registers the reset that empties the stored callback, so storage and reset
// always come into being together.
std::function<void(int)>& Remembered() {
    static std::function<void(int)> callback;
    static const engine::StaticStateReset reset("TB::NativeUtilities::Popup::TBNativePopup", [] { callback = nullptr; });
    return callback;
}

}  // namespace

void TBNativePopup::ShowPopup(const std::string& title, const std::string& message, const std::string& yesText,
                              const std::string& noText, std::function<void(int)> callback) {
    Remembered() = callback;
    // Each popup answers the callback it was shown with, as the native proxy does.
    Base::Utilities::TBNativePopup::DisplayDialog(title, message, yesText, noText, [callback](bool yes) {
        if (callback) callback(yes ? 1 : 0);
    });
}

void TBNativePopup::HandleOnIOSActionSelected(int value) {
    if (Remembered()) Remembered()(value);
}

}  // namespace TB::NativeUtilities::Popup
