#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBPermissions/ITBPermissionHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace TB::Permissions {

// The editor's stand-in for the system question: one permission, allow or not allow.
class TBPermissionEditorRequestPopUp : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "TBPermissionEditorRequestPopUp";

    // Builds the popup on a new object kept across scene loads, hidden.
    static TBPermissionEditorRequestPopUp* Create();

    void Initialize();
    void Show(const std::string& type);
    void OnBtnAllowClick();
    void OnBtnNotAllowClick();

    std::function<void(const std::string&)> OnAuthorized;
    std::function<void(const std::string&)> OnDenied;
    engine::ui::Text* txt_Permission = nullptr;
    std::string permission;
};

// The editor's stand-in for the app's settings page: the camera and microphone switches.
class TBPermissionEditorAppSettingsPopUp : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "TBPermissionEditorAppSettingsPopUp";

    static TBPermissionEditorAppSettingsPopUp* Create();

    void Initialize();
    void Show();
    void OnBtnCameraClick();
    void OnBtnMicrophoneClick();
    void OnBtnCloseClick();

    engine::GameObject* go_CameraCheckMark = nullptr;
    engine::GameObject* go_MicrophoneCheckMark = nullptr;
    bool isCameraOn = false;
    bool isMicrophoneOn = false;
};

// Simulates permissions in the preferences: "HasPermission" + type ("true" while granted) and
// "RequestPermission" + type (the status name; absent reads as "NotDetermined").
class TBPermissionHelperEditor : public ITBPermissionHelper {
public:
    TBPermissionHelperEditor();
    ~TBPermissionHelperEditor() override;

    void ShowAppSettings() override;
    bool HasPermission(const TBPermissionData& data) override;
    void RequestPermission(const TBPermissionData& data) override;
    bool CanRequestPermission(const TBPermissionData& data) override;

    TBPermissionEditorRequestPopUp* RequestPopUp() const { return _requestPopUp.get(); }
    TBPermissionEditorAppSettingsPopUp* AppSettingsPopUp() const { return _settingsPopUp.get(); }

private:
    void Granted(const std::string& type);
    void Refused(const std::string& type);

    engine::Ref<TBPermissionEditorRequestPopUp> _requestPopUp;
    engine::Ref<TBPermissionEditorAppSettingsPopUp> _settingsPopUp;
};

// iOS: the native side answers by name on the object "TBPermissionCallBackIOS".
class TBPermissionCallBackIOS : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBPermissionCallBackIOS";

    TBPermissionCallBackIOS();

    void OnRequestPermissionAuthorizedIOS(const std::string& type);
    void OnRequestPermissionDeniedIOS(const std::string& type);

    engine::Event<std::string> OnAuthorized;
    engine::Event<std::string> OnDenied;
};

class TBPermissionHelperIOS : public ITBPermissionHelper {
public:
    static constexpr const char* Error_Tag = "TBPermission";
    static constexpr const char* Error_NotHavePermission =
        "IOS platform don't have this permission! Please check the permission belongs to IOS platform!";

    TBPermissionHelperIOS();

    // Opens the system's settings address for the app, so a refused permission can be granted.
    void ShowAppSettings() override;
    bool HasPermission(const TBPermissionData& data) override;
    void RequestPermission(const TBPermissionData& data) override;
    bool CanRequestPermission(const TBPermissionData&) override { return false; }

    const std::vector<std::string> IOSPermissions;

private:
    bool Serves(const std::string& type) const;
};

}  // namespace TB::Permissions
