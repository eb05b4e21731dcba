#pragma once

#include <memory>
#include <string>
#include <vector>

#include "android/AndroidNativeClass.h"

namespace android {

// com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid: copies a picture
// into the device's photo gallery.
//   new TBAccountPhotoSavingHelperAndroid()
//   void Initialize(String callbackObjectName, String successMethod, String failureMethod)
//   void SaveImage(String sourcePath, String targetFileName)
// The copy is the gallery backend's (android::Backends::Gallery); its answer goes through
// AndroidNativeMessenger to the success or failure method. A save before Initialize is copied
// but nobody is told.
class TBAccountPhotoSavingHelperAndroidStandIn : public AndroidNativeClass {
public:
    static constexpr const char* ClassName = "com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid";

    TBAccountPhotoSavingHelperAndroidStandIn();

    AndroidValue Call(int instanceId, const std::string& method, const std::vector<AndroidValue>& args) override;

private:
    std::string _callbackObjectName;
    std::string _successMethod;
    std::string _failureMethod;
};

}  // namespace android
