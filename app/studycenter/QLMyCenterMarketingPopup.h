#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBMyCenter/MarketingPopup/TBMyCenterMarketingPopup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace TB::MyCenter::RuntimeUtils {
namespace AppLauncher {
class TBMyCenterUtils_AppLauncher;
}
namespace PhotoSaving {
class TBMyCenterUtils_PhotoSaver;
}
}  // namespace TB::MyCenter::RuntimeUtils

namespace TB::QL::StudyCenter {

// The popup's screen, from the prefab file "QLMyCenterMarketingPopupUI": the QR-code picture to
// scan in WeChat, Save (the picture to the gallery, then WeChat opens) and Close. Its panel grows
// in over half a second and shrinks out; the buttons take taps only once it is in. Kept across
// scene loads while it exists.
class QLMyCenterMarketingPopupUI : public engine::Behaviour {
public:
    static constexpr const char* PHOTO_NAME = "QRCode.png";
    static constexpr const char* WECHAT_URL_IOS = "weixin://";
    static constexpr const char* WECHAT_BUNDLE_ID_ANDROID = "com.tencent.mm";
    static constexpr float ScaleDuration = 0.5f;

    // Raised when the shrinking has ended (the popup is then inactive).
    engine::Event<> OnPopupClosedManually;

    // A new, initialised popup (inactive); null (logged) without its file.
    static QLMyCenterMarketingPopupUI* Create();

    ~QLMyCenterMarketingPopupUI() override;

    void Show();
    void Hide();
    bool ButtonsInteractable() const;
    const std::string& QRCodePath() const { return qrCodePath; }
    engine::ui::Button* SaveButton() const;
    engine::ui::Button* CloseButton() const;

private:
    void Initialize();
    void SetInteractable(bool interactable);
    void SavePhoto();
    void OnSavedPhotoSucceed();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Image> image;
    std::string qrCodePath;
    std::string wechatIdentifier;
    std::unique_ptr<MyCenter::RuntimeUtils::AppLauncher::TBMyCenterUtils_AppLauncher> appLauncher;
    std::unique_ptr<MyCenter::RuntimeUtils::PhotoSaving::TBMyCenterUtils_PhotoSaver> photoSaver;
};

// The app's marketing popup: the QR code of the official WeChat account, shown once per
// installation (the preference "TBMyCenter_ShowPopupCount") to parents whose framework country is
// China, once the backend data has arrived.
class QLMyCenterMarketingPopup : public MyCenter::MarketingPopup::TBMyCenterMarketingPopup {
public:
    static constexpr const char* SHOW_POPUP_COUNT_KEY = "TBMyCenter_ShowPopupCount";
    static constexpr const char* VisualPath = "QLMyCenterMarketingPopupUI";
    static constexpr int MAX_SHOW_COUNT = 1;
    static constexpr const char* LogTag = "QLMyCenterMarketingPopup";

    ~QLMyCenterMarketingPopup() override;

    void HidePopup() override;
    bool IsChinaIP() const { return isChinaIP; }
    // The screen while it exists; null otherwise.
    QLMyCenterMarketingPopupUI* UI() const;

protected:
    void HandleInitialize() override;
    bool TryOpenPopup() override;

private:
    void DecideAudience();
    void OnPopupClosed();

    engine::Ref<QLMyCenterMarketingPopupUI> marketingPopupUi;
    bool isChinaIP = false;
    bool _listeningForData = false;
};

}  // namespace TB::QL::StudyCenter
