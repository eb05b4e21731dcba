#pragma once

#include "TBFramework/TBNativeUtilities/PhotoSaving/TBNativePhotoSaver.h"

namespace TB::MyCenter::RuntimeUtils::PhotoSaving {

// The parents' center's photo saver, owned by its user: the shared gallery saver
// (TBNativePhotoSaver) on the center library's native class, answering on a callback object of
// its own ("TBMyCenterUtils_GenericNativeCallbackHandler_" + a number).
class TBMyCenterUtils_PhotoSaver : public NativeUtilities::TBNativePhotoSaver {
public:
    static constexpr const char* CLASS_NAME = "TBMyCenterUtils_PhotoSaver";
    static constexpr const char* AndroidClassName =
        "com.tobrik.tbmycenter.utilities.photosaving.TBMyCenterUtils_PhotoSavingHelperAndroid";
    static constexpr const char* CallbackTypeName = "TBMyCenterUtils_GenericNativeCallbackHandler";
    static constexpr const char* SuccessCallbackMethodName = "HandleOnSuccess";
    static constexpr const char* FailedCallbackMethodName = "HandleOnFailed";

    TBMyCenterUtils_PhotoSaver()
        : TBNativePhotoSaver({CLASS_NAME, AndroidClassName, "", CallbackTypeName, SuccessCallbackMethodName, FailedCallbackMethodName}) {}
};

}  // namespace TB::MyCenter::RuntimeUtils::PhotoSaving
