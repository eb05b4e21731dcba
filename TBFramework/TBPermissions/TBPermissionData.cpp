/*
 * Turns permission type strings and status names into the values and texts that permission
 * requests need. One constant table maps each known type to its language keys; the rationale and
 * the settings text both start from it and are then looked up in the module's language table on
 * each call. Request data fills a blank rationale through the same lookup, so a request carries
 * the text as it stood when the request was built. An unknown type yields a readable "Missing ..."
 * text rather than a failure.
 */
#include "TBFramework/TBPermissions/TBPermissionData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Permissions {
namespace {

// The order must match the values of TBPermissionStatus, because both conversions use the position
// as the enum value: "Denied" sits at index 1 and becomes Denied = 1.
constexpr std::array<const char*, 5> StatusNames = {"Authorized", "Denied", "NotDetermined", "Restricted", "Provisional"};

struct Keys {
    const char* type;
    const char* rationale;  // null: none
    // Null: the general settings text is used, with the localized `name` filled in.
    const char* settingsRedirect;
    const char* name;
};

constexpr std::array<Keys, 6> KeyTable = {{
    {TBPermissionType::Camera, "PermissionCamera", "CameraSettingsRedirect", "Camera"},
    {TBPermissionType::Microphone, "PermissionMicrophone", nullptr, "Microphone"},
    {TBPermissionType::AndroidWriteExternalStorage, "PermissionStorageWrite", nullptr, "ExternalStorage"},
    {TBPermissionType::AndroidReadExternalStorage, "PermissionStorageRead", nullptr, "ExternalStorage"},
    {TBPermissionType::IOSPhotoLibrary, nullptr, "PhotosSettingsRedirect", "PhotoLibrary"},
    {TBPermissionType::IOSNotification, nullptr, nullptr, "Notifications"},
}};

const Keys* FindKeys(const std::string& type) {
    for (const auto& keys : KeyTable)
        if (type == keys.type) return &keys;
    return nullptr;
}

std::string Localized(const std::string& key) {
    return Base::TBBaseLanguageManager::Instance().GetModuleLocalizedText(TBPermissionDefaultRationale::ModuleKey, key);
}

// True for an empty text as well, since all_of holds over nothing. Taking each character as
// unsigned char keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again and the loop ends: "a" to "aa" in "aba" gives "aabaa".
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::optional<TBPermissionStatus> TBPermissionConverter::ConvertStringToPermissionStatusEnum(const std::string& status) {
    for (size_t i = 0; i < StatusNames.size(); ++i)
        if (status == StatusNames[i]) return static_cast<TBPermissionStatus>(i);
    return std::nullopt;
}

const char* TBPermissionConverter::ToString(TBPermissionStatus status) { return StatusNames[static_cast<size_t>(status)]; }

TBPermissionRequestData::TBPermissionRequestData(std::shared_ptr<TBPermissionData> data, TBPermissionShowRationaleType show,
                                                 std::string text, bool native)
    : permissionData(std::move(data)), showRationale(show), rationale(std::move(text)), nativePopup(native) {
    // permissionData must not be null here, as its type picks the default text;
    // TBPermissionRequestDataOf makes a default object when it is given none.
    if (IsBlank(rationale)) rationale = TBPermissionDefaultRationale::GetLocalizedRationale(permissionData->permissionType);
}

TBPermissionRequestData MakeRequestData(const std::string& type, TBPermissionShowRationaleType show, bool nativePopup) {
    TBPermissionRequestData request(show, nativePopup);
    request.permissionData = std::make_shared<TBPermissionData>(type);
    request.rationale = TBPermissionDefaultRationale::GetLocalizedRationale(type);
    return request;
}

std::string TBPermissionDefaultRationale::GetLocalizedRationale(const std::string& type) {
    const auto* keys = FindKeys(type);
    if (!keys || !keys->rationale) return "Missing rationale for permission " + type;
    return Localized(keys->rationale);
}

std::string TBPermissionDefaultRationale::GetLocalizedSettingsRedirect(const std::string& type) {
    const auto* keys = FindKeys(type);
    if (!keys) return "Missing key for permission " + type;
    if (keys->settingsRedirect) return Localized(keys->settingsRedirect);
    // Microphone, for example, has no redirect text of its own, so "[permission]" in the general
    // text is replaced by the localized "Microphone".
    return ReplaceAll(Localized(PermissionSettings), PermissionSettingsKey, Localized(keys->name));
}

std::string TBPermissionDefaultRationale::GetLocalizedAccept() { return Localized(PermissionAccept); }
std::string TBPermissionDefaultRationale::GetLocalizedDecline() { return Localized(PermissionDecline); }

void TBPermissionLogger::Log(const std::string& message) {
    Base::TBLogger::Log("<color=brown>TBPermissionLogger</color>", message);
}
void TBPermissionLogger::LogError(const std::string& message) {
    Base::TBLogger::LogError("<color=brown>TBPermissionLogger</color>", message);
}

}  // namespace TB::Permissions
