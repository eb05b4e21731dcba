#pragma once

#include <memory>
#include <optional>
#include <string>

#include "android/AndroidJavaObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::Account::Utilities::PhotoSaving {

class TBAccountPhotoSavingHelperCallbackHandler;

// The account screens' one photo saver: copies a picture file into the device's gallery,
// asking for the storage permission first when it is not held. Only Android has a gallery
// helper; elsewhere every save reports failure at once (nothing reached a gallery). Only the
// answer to its own permission request moves it on: a grant or refusal another caller asked for
// saves nothing. Every answer ends the save under way. Callers subscribe to the events before
// TrySavePhoto and unsubscribe when they are done. Main thread only.
class TBAccountPhotoSaver {
public:
    static constexpr const char* CLASS_NAME = "TBAccountPhotoSaver";
    static constexpr const char* PermissionType = "WRITE_EXTERNAL_STORAGE";
    static constexpr const char* AndroidClassName =
        "com.tobrik.tbaccount.utilities.photosaving.TBAccountPhotoSavingHelperAndroid";

    engine::Event<> OnAuthorized;
    engine::Event<> OnDenied;
    engine::Event<> OnSavedPhotoSucceed;
    engine::Event<> OnSavedPhotoFailed;

    // Made on first use.
    static TBAccountPhotoSaver& Instance();

    TBAccountPhotoSaver();
    ~TBAccountPhotoSaver();
    TBAccountPhotoSaver(const TBAccountPhotoSaver&) = delete;
    TBAccountPhotoSaver& operator=(const TBAccountPhotoSaver&) = delete;

    // Ignored while a save handed to the gallery has not answered yet.
    void TrySavePhoto(const std::string& photoPath);
    bool IsSaving() const { return _isSaving; }

private:
    void InitializeHelper();
    void Save();
    void HandleAuthorized(std::string type);
    void HandleDenied(std::string type);
    void HandleSucceed();
    void HandleFailed();

    // Absent off Android, or when the native helper could not be made.
    std::optional<android::AndroidJavaObject> _photoSavingHelper;
    engine::Ref<TBAccountPhotoSavingHelperCallbackHandler> _callbackHandler;
    std::string _photoPath;
    bool _isSaving = false;
    // The saver asked for the permission and has not heard back.
    bool _awaitingPermission = false;
};

}  // namespace TB::Account::Utilities::PhotoSaving
