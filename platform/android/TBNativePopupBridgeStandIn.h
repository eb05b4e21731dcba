#pragma once

#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// The starter's two-button dialog bridge:
//   static void ShowDialogPopup(String title, String message, String yesText, String noText)
// The dialog is the native dialogs backend's (android::Backends::Dialogs); the tapped button's
// index ("0" yes, "1" no) goes back through AndroidNativeMessenger to the scene object
// "TBAndroidNativePopUp" as OnDialogPopUpCallBack.
class TBNativePopupBridgeStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "nativepopup.tobrik.com.popupplugin.EngineToAndroidBridge";

    TBNativePopupBridgeStandIn();

    AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override;
};

}  // namespace android
