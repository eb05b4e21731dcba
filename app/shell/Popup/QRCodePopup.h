#pragma once

#include <functional>
#include <string>

#include "app/shell/Popup/QLPopupBase.h"

namespace engine::ui {
class RawImage;
}

namespace TB::QL::Common::Popup {

// Shows a text as a QR code for a grown-up's phone to scan, with the parental guidance voice
// when asked. Confirm answers true; cancel, the back key and a deep link false. The code's
// picture lives as long as the popup.
class QRCodePopup : public QLPopupBase {
public:
    static constexpr int QRCodeTextureSize = 512;
    static constexpr const char* HintVO = "ParentalGuidance";

    // The popup's parameter.
    struct Data {
        std::string StringToShow;
        bool PlayVO = false;
    };

    // Set on the template.
    engine::Ref<engine::ui::RawImage> image;

    QLPopupType PopupType() const override { return QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override { _closeCallback = std::move(answer); }

    // The name the code's picture is registered under while the popup lives; empty without one.
    const std::string& PictureName() const { return _pictureName; }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;
    void OnDestroy() override;

private:
    std::function<void(bool)> _closeCallback;
    std::string _pictureName;
};

}  // namespace TB::QL::Common::Popup
