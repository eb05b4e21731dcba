#pragma once

#include "TBFramework/TBNativeUtilities/PhotoSaving/TBNativePhotoSaver.h"

namespace TB::Account::Utilities::PhotoSaving {

// The account screens' one photo saver: the shared gallery saver (TBNativePhotoSaver) on the
// account library's native class, answering on the object "TBAccountPhotoSavingHelperCallbackHandler".
class TBAccountPhotoSaver : public NativeUtilities::TBNativePhotoSaver {
public:
    static constexpr const char* CLASS_NAME = "TBAccountPhotoSaver";
    static constexpr const char* AndroidClassName =
        "com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid";
    static constexpr const char* CallbackObjectName = "TBAccountPhotoSavingHelperCallbackHandler";
    static constexpr const char* SucceedMethodName = "OnSucceedSavePhoto";
    static constexpr const char* FailedMethodName = "OnFailedSavePhoto";

    // Made on first use.
    static TBAccountPhotoSaver& Instance();

    TBAccountPhotoSaver();
};

}  // namespace TB::Account::Utilities::PhotoSaving
