#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"
#include "android/NativeCallbackReceivers.h"

namespace android {

// The native photo-saving helpers of the account library
// (com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid) and of the
// parents' center's (com.tobrik.tbmycenter.utilities.photosaving.TBMyCenterUtils_PhotoSavingHelperAndroid),
// one stand-in per class name: each copies a picture into the device's photo gallery.
//   new <class>()
//   void Initialize(String callbackObjectName, String successMethod, String failureMethod)
//   void SaveImage(String sourcePath, String targetFileName)
// The copy is the gallery backend's (android::Backends::Gallery); its answer goes through
// AndroidNativeMessenger to the success or failure method. A save before Initialize is copied
// but nobody is told.
class PhotoSavingHelperAndroidStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid";
    static constexpr const char* MyCenterClassName = "com.tobrik.tbmycenter.utilities.photosaving.TBMyCenterUtils_PhotoSavingHelperAndroid";

    explicit PhotoSavingHelperAndroidStandIn(const char* className = ClassName);

    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override;

private:
    NativeCallbackReceivers _receivers;
};

}  // namespace android
