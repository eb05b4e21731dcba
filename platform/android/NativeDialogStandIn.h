#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// The platform's native message box and two-button dialog:
//   static void showMessage(String title, String message, String button, String receiverObject,
//                           String receiverMethod, String token)
//   static void showDialog(String title, String message, String yesText, String noText,
//                          String receiverObject, String receiverMethod, String token)
// The dialogs themselves are the native dialogs backend's (android::Backends::Dialogs); its
// answer goes back through AndroidNativeMessenger to the receiver as token + "|" + result.
class NativeDialogStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "android.app.AlertDialog";

    NativeDialogStandIn();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;
};

}  // namespace android
