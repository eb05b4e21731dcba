#include "android/TBNativePopupBridgeStandIn.h"

#include "android/AndroidNativeMessenger.h"
#include "android/Backends.h"
#include "android/dialogs/NativeDialogs.h"

namespace android {

TBNativePopupBridgeStandIn::TBNativePopupBridgeStandIn() : AndroidNativeClass(ClassName) {}

AndroidValue TBNativePopupBridgeStandIn::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    if (method != "ShowDialogPopup") ThrowNoSuchMethod(method);
    RequireArgumentCount(args, 4, method);
    Backends::Dialogs()->ShowDialog(Argument<std::string>(args, 0, method), Argument<std::string>(args, 1, method),
                                    Argument<std::string>(args, 2, method), Argument<std::string>(args, 3, method),
                                    [](const std::string& result) {
                                        AndroidNativeMessenger::SendMessage("TBAndroidNativePopUp", "OnDialogPopUpCallBack",
                                                                            result == "yes" ? "0" : "1");
                                    });
    return std::monostate{};
}

}  // namespace android
