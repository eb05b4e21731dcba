#pragma once

#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// The native action sheet's activity, started with its extras:
//   static void startActivity(String titleText, String messageText, String cancelText,
//                             String[] actions, String callbackObject, String callbackMethod)
// The sheet is the native dialogs backend's (android::Backends::Dialogs); the chosen row's index
// goes back through AndroidNativeMessenger to callbackObject.callbackMethod as text.
class TBNativeActionSheetStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbnativeutility.TBNativeActionSheetAndroidActivity";

    TBNativeActionSheetStandIn();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;
};

}  // namespace android
