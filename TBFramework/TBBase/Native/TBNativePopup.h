#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace TB::Base::Utilities {

// The platform's native message box and yes/no dialog. On Android the native side answers
// through a hidden object "TBNativePopup". Elsewhere the framework's generic popup shows them and
// always answers once: the message box's callback runs however it closes; the dialog answers
// true for the yes (right) button and false for the no (left) button or the back key.
// Main thread only.
class TBNativePopup {
public:
    static constexpr const char* ClassName = "TBNativePopup";
    static constexpr const char* AndroidClassName = "android.app.AlertDialog";
    static constexpr const char* ReceiverObjectName = "TBNativePopup";
    static constexpr const char* ResultMethodName = "OnNativePopupResult";

    // onClosed (may be empty) runs when the box closes.
    static void DisplayMessage(const std::string& title, const std::string& message, const std::string& answerText,
                               std::function<void()> onClosed = {});
    // yes -> onResult(true), no -> onResult(false); on Android any other native result (rated,
    // remind, declined, closed) runs no callback.
    static void DisplayDialog(const std::string& title, const std::string& message, const std::string& yesText,
                              const std::string& noText, std::function<void(bool)> onResult);

    // The hidden object that hears the native answers.
    class Receiver : public engine::Behaviour {
    public:
        Receiver();
    };

private:
    static void HandleResult(const std::string& tokenAndResult);
};

}  // namespace TB::Base::Utilities
