#pragma once

#include <functional>
#include <string>

#include "app/shell/Popup/IQLPopup.h"
#include "app/shell/Popup/QLWindowBase.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace TB::Account::Utilities::PhotoSaving {
class TBAccountPhotoSaver;
}

namespace TB::QL::Core::UserGuide {

// The window that offers the official account's QR code when its mini program cannot be
// opened: the save button puts the code into the device's gallery and opens WeChat, where the
// parent scans it. Answers true once the code was saved, false when saving was refused or
// failed, or when the window was closed. The picture is written once to the persistent data
// folder and kept for later openings. Main thread only.
class FollowOfficialWeChatAccountPopup : public Common::Popup::QLWindowBase, public Common::Popup::IOneInstancePopup {
public:
    static constexpr const char* QRCodeFileName = "/AccountBindingSucceedQRCode.png";
    static constexpr const char* SavedMessage = "已保存二维码。";
    static constexpr const char* SaveFailedMessage = "二维码保存失败，请允许保存图片后再试。";
    static constexpr int MessageCameraDepth = 80;

    // Set on the template.
    engine::Ref<engine::ui::Button> saveButton;
    engine::Ref<engine::ui::Image> qrCode;

    void DoLogic(std::function<void(bool confirm)> answer) override;

    // The QR-code file in the persistent data folder.
    static std::string PhotoPath();

protected:
    void DoCloseWindowLogic() override { Finish(false); }
    void OnDestroy() override;

private:
    void Setup();
    void WriteQRCodeFile();
    void OnSaveButtonTap();
    void HandleOnSavedPhotoSucceed();
    void HandleOnDenied();
    void HandleOnSavedPhotoFailed();
    void Subscribe();
    void Unsubscribe();
    void ShowFailure();
    void Finish(bool result);

    bool _initialized = false;
    std::function<void(bool)> _closeCallback;
    Account::Utilities::PhotoSaving::TBAccountPhotoSaver* _accountPhotoSaver = nullptr;
    std::string _photoPath;
};

}  // namespace TB::QL::Core::UserGuide
