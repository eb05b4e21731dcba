#pragma once

#include <optional>
#include <string>

#include "android/AndroidJavaObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::NativeUtilities {

class TBNativeCallbackHandler;

// Copies a picture file into the device's gallery through a native helper, asking for the
// storage permission first when it is not held; the account screens and the parents' center each
// name their own native class and callback object. Only Android has a gallery helper; elsewhere
// every save reports failure at once (nothing reached a gallery). Only the answer to its own
// permission request moves it on: a grant or refusal another caller asked for saves nothing.
// Every answer ends the save under way. Callers subscribe to the events before TrySavePhoto and
// unsubscribe when they are done. Main thread only.
class TBNativePhotoSaver {
public:
    static constexpr const char* PermissionType = "WRITE_EXTERNAL_STORAGE";

    struct Config {
        std::string logName;
        std::string androidClassName;
        // The callback object: its name (empty: `callbackTypeName` + "_" + a number of its own)
        // and the methods the native side answers with.
        std::string callbackObjectName;
        std::string callbackTypeName;
        std::string successMethod;
        std::string failureMethod;
    };

    engine::Event<> OnAuthorized;
    engine::Event<> OnDenied;
    engine::Event<> OnSavedPhotoSucceed;
    engine::Event<> OnSavedPhotoFailed;

    explicit TBNativePhotoSaver(Config config);
    virtual ~TBNativePhotoSaver();
    TBNativePhotoSaver(const TBNativePhotoSaver&) = delete;
    TBNativePhotoSaver& operator=(const TBNativePhotoSaver&) = delete;

    // Ignored while a save handed to the gallery has not answered yet.
    void TrySavePhoto(const std::string& photoPath);
    bool IsSaving() const { return _isSaving; }
    // The callback object's name; empty without a native helper.
    std::string CallbackObjectName() const;
    // The gallery's name for a picture saved now: local time "yyyyMMddHHmmss" + ".png".
    static std::string TargetFileName();

private:
    void InitializeHelper();
    void Save();
    void HandleAuthorized(std::string type);
    void HandleDenied(std::string type);
    void HandleSucceed(std::string message);
    void HandleFailed(std::string message);

    const Config _config;
    // Absent off Android, or when the native helper could not be made.
    std::optional<android::AndroidJavaObject> _photoSavingHelper;
    engine::Ref<TBNativeCallbackHandler> _callbackHandler;
    std::string _photoPath;
    bool _isSaving = false;
    // The saver asked for the permission and has not heard back.
    bool _awaitingPermission = false;
};

}  // namespace TB::NativeUtilities
