#pragma once

#include <memory>
#include <optional>
#include <string>

namespace TB::Permissions {

// Permission names; on Android each is the suffix of the system permission name.
struct TBPermissionType {
    static constexpr const char* Camera = "CAMERA";
    static constexpr const char* Microphone = "RECORD_AUDIO";
    static constexpr const char* IOSPhotoLibrary = "PhotoLibrary";
    static constexpr const char* IOSNotification = "Notification";
    static constexpr const char* AndroidWriteExternalStorage = "WRITE_EXTERNAL_STORAGE";
    static constexpr const char* AndroidReadExternalStorage = "READ_EXTERNAL_STORAGE";
};

enum class TBPermissionStatus { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3, Provisional = 4 };

// Platform helpers exchange statuses by the enumerator's name.
struct TBPermissionConverter {
    // None for a text that names no status.
    static std::optional<TBPermissionStatus> ConvertStringToPermissionStatusEnum(const std::string& status);
    static const char* ToString(TBPermissionStatus status);
};

enum class TBPermissionPhotoLibraryAccessLevel { AddOnly = 1, ReadWrite = 2 };

class TBPermissionData {
public:
    explicit TBPermissionData(std::string type) : permissionType(std::move(type)) {}
    virtual ~TBPermissionData() = default;

    std::string permissionType;
};

struct TBPermissionCameraData : TBPermissionData {
    TBPermissionCameraData() : TBPermissionData(TBPermissionType::Camera) {}
};
struct TBPermissionMicrophoneData : TBPermissionData {
    TBPermissionMicrophoneData() : TBPermissionData(TBPermissionType::Microphone) {}
};
struct TBPermissionWriteExternalStorageDataAndroid : TBPermissionData {
    TBPermissionWriteExternalStorageDataAndroid() : TBPermissionData(TBPermissionType::AndroidWriteExternalStorage) {}
};
struct TBPermissionReadExternalStorageDataAndroid : TBPermissionData {
    TBPermissionReadExternalStorageDataAndroid() : TBPermissionData(TBPermissionType::AndroidReadExternalStorage) {}
};
struct TBPermissionNotificationDataIOS : TBPermissionData {
    TBPermissionNotificationDataIOS() : TBPermissionData(TBPermissionType::IOSNotification) {}
};
struct TBPermissionPhotoLibraryDataIOS : TBPermissionData {
    explicit TBPermissionPhotoLibraryDataIOS(
        TBPermissionPhotoLibraryAccessLevel level = TBPermissionPhotoLibraryAccessLevel::AddOnly)
        : TBPermissionData(TBPermissionType::IOSPhotoLibrary),
          accessLevel(level),
          accessLevelString(level == TBPermissionPhotoLibraryAccessLevel::AddOnly ? "AddOnly" : "ReadWrite") {}

    TBPermissionPhotoLibraryAccessLevel accessLevel;
    std::string accessLevelString;
};

// When the rationale popup comes before the system question.
enum class TBPermissionShowRationaleType { Never = 0, IfRequired = 1, Always = 2 };

// The argument of a request. The base leaves the data and the rationale empty, and such a
// request is not complete; the per-permission classes fill both (the default rationale is
// looked up when the request is made, so one made before the texts load carries the key).
class TBPermissionRequestData {
public:
    explicit TBPermissionRequestData(TBPermissionShowRationaleType show = TBPermissionShowRationaleType::IfRequired,
                                     bool native = false)
        : showRationale(show), nativePopup(native) {}
    virtual ~TBPermissionRequestData() = default;

    std::shared_ptr<TBPermissionData> permissionData;
    TBPermissionShowRationaleType showRationale;
    std::string rationale;
    bool nativePopup;

protected:
    TBPermissionRequestData(std::shared_ptr<TBPermissionData> data, TBPermissionShowRationaleType show,
                            std::string text, bool native);
};

// One request class per permission: (data = none, showRationale, rationale = "", nativePopup).
template <class Data>
class TBPermissionRequestDataOf : public TBPermissionRequestData {
public:
    explicit TBPermissionRequestDataOf(std::shared_ptr<Data> data = nullptr,
                                       TBPermissionShowRationaleType show = TBPermissionShowRationaleType::IfRequired,
                                       std::string text = "", bool native = false)
        : TBPermissionRequestData(data ? std::move(data) : std::make_shared<Data>(), show, std::move(text), native) {}
};

using TBPermissionRequestCameraData = TBPermissionRequestDataOf<TBPermissionCameraData>;
using TBPermissionRequestMicrophoneData = TBPermissionRequestDataOf<TBPermissionMicrophoneData>;
using TBPermissionRequestWriteExternalStorageDataAndroid =
    TBPermissionRequestDataOf<TBPermissionWriteExternalStorageDataAndroid>;
using TBPermissionRequestReadExternalStorageDataAndroid =
    TBPermissionRequestDataOf<TBPermissionReadExternalStorageDataAndroid>;
using TBPermissionRequestPhotoLibraryDataIOS = TBPermissionRequestDataOf<TBPermissionPhotoLibraryDataIOS>;
using TBPermissionRequestNotificationDataIOS = TBPermissionRequestDataOf<TBPermissionNotificationDataIOS>;

// A request for a permission named by its type string, with its default rationale.
TBPermissionRequestData MakeRequestData(const std::string& type,
                                        TBPermissionShowRationaleType show = TBPermissionShowRationaleType::IfRequired,
                                        bool nativePopup = false);

// The module's texts: keys of the language table "TBPermissions", looked up when asked.
struct TBPermissionDefaultRationale {
    static constexpr const char* ModuleKey = "TBPermissions";
    static constexpr const char* PermissionAccept = "OK";
    static constexpr const char* PermissionDecline = "Cancel";
    static constexpr const char* PermissionSettings = "SettingsRedirect";
    static constexpr const char* PermissionSettingsKey = "[permission]";

    static std::string GetLocalizedRationale(const std::string& type);
    static std::string GetLocalizedSettingsRedirect(const std::string& type);
    static std::string GetLocalizedAccept();
    static std::string GetLocalizedDecline();
};

struct TBPermissionLogger {
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
};

}  // namespace TB::Permissions
