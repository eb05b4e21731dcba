#include "android/TBNativeActionSheetStandIn.h"

#include "android/AndroidNativeMessenger.h"
#include "android/Backends.h"
#include "android/dialogs/NativeDialogs.h"

namespace android {

TBNativeActionSheetStandIn::TBNativeActionSheetStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue TBNativeActionSheetStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method != "startActivity") ThrowNoSuchMethod(method);
    RequireArgumentCount(args, 6, method);
    const auto title = Argument<std::string>(args, 0, method);
    const auto message = Argument<std::string>(args, 1, method);
    const auto cancel = Argument<std::string>(args, 2, method);
    const auto actions = Argument<std::vector<std::string>>(args, 3, method);
    const auto object = Argument<std::string>(args, 4, method);
    const auto callback = Argument<std::string>(args, 5, method);
    Backends::Dialogs()->ShowActionSheet(title, message, cancel, actions, [object, callback](const std::string& index) {
        AndroidNativeMessenger::SendMessage(object, callback, index);
    });
    return std::monostate{};
}

}  // namespace android
