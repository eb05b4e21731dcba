/*
 * Passes two static dialog calls on to the dialogs backend and turns the user's choice into a
 * message. CallStatic unpacks the texts, wraps the last three arguments in an answer callback and
 * returns an empty value without a result. The choice reaches the caller only through that
 * callback.
 */
#include "android/NativeDialogStandIn.h"

#include "android/AndroidNativeMessenger.h"
#include "android/Backends.h"
#include "android/dialogs/NativeDialogs.h"

namespace android {
namespace {

// The callback owns copies of its three strings, so it stays valid however long after the native
// call the backend runs it. The token lets the receiver match an answer to its question: token "7"
// and result "yes" arrive as "7|yes".
NativeDialogs::Answer AnswerTo(std::string receiverObject, std::string receiverMethod, std::string token) {
    return [receiverObject = std::move(receiverObject), receiverMethod = std::move(receiverMethod),
            token = std::move(token)](const std::string& result) {
        AndroidNativeMessenger::SendMessage(receiverObject, receiverMethod, token + "|" + result);
    };
}

}  // namespace

NativeDialogStandIn::NativeDialogStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue NativeDialogStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method == "showMessage") {
        RequireArgumentCount(args, 6, method);
        const auto title = Argument<std::string>(args, 0, method);
        const auto message = Argument<std::string>(args, 1, method);
        const auto button = Argument<std::string>(args, 2, method);
        auto answer = AnswerTo(Argument<std::string>(args, 3, method), Argument<std::string>(args, 4, method),
                               Argument<std::string>(args, 5, method));
        Backends::Dialogs()->ShowMessage(title, message, button, std::move(answer));
        return std::monostate{};
    }
    if (method == "showDialog") {
        RequireArgumentCount(args, 7, method);
        const auto title = Argument<std::string>(args, 0, method);
        const auto message = Argument<std::string>(args, 1, method);
        const auto yesText = Argument<std::string>(args, 2, method);
        const auto noText = Argument<std::string>(args, 3, method);
        // The second button text moves the receiver's object, method and token one place on from
        // showMessage, to arguments 4, 5 and 6.
        auto answer = AnswerTo(Argument<std::string>(args, 4, method), Argument<std::string>(args, 5, method),
                               Argument<std::string>(args, 6, method));
        Backends::Dialogs()->ShowDialog(title, message, yesText, noText, std::move(answer));
        return std::monostate{};
    }
    ThrowNoSuchMethod(method);
}

}  // namespace android
