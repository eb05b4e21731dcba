#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/Popup/QLPopupBase.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasScaler;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace TB::Base {
class UIClickableText;
}

namespace Quillora::Popup {

// The app's general message popup: a message that may hold tappable links, one or two buttons,
// an optional cancel button, an optional tap-outside-to-close mask and a mascot header picture,
// over a dimming background of its own. The right button answers true, the left one false. The
// cancel button, the mask, the back key and a deep link close it as a false answer through the
// popup stack, so the opener always hears once and everything the popup took is given back; a
// cancel during the show animation closes it as soon as it has appeared. The buttons that answer
// wait until the show animation has ended, and answer once. Main thread only.
class QLAutoFitPopup : public TB::QL::Common::Popup::QLPopupBase {
public:
    using QLPopupType = TB::QL::Common::Popup::QLPopupType;

    enum class HeaderImage : int32_t {
        None = 0,
        Tobrik_Jolly = 1,
        Tobrik_Smile = 2,
        Tobrik_Wave = 3,
        Tobrik_PointAt = 4,
        Tobrik_Nubo_Wave = 5,
        Nubo_Annoyed = 6,
        Nubo_Happy = 7,
        Nubo_RedHat = 8,
        Nubo_Smile = 9,
        Tobrik_Think = 10,
    };

    struct HeaderIconConfig {
        HeaderImage IconType = HeaderImage::None;
        engine::Ref<engine::GameObject> target;
    };

    // The popup's parameter.
    struct QLAutoFitPopupConfiguration {
        // One button; no left button and no mask button.
        QLAutoFitPopupConfiguration(std::string messageText, std::string rightButtonText, bool canDisplayCancelButton,
                                    HeaderImage headerIcon)
            : MessageText(std::move(messageText)),
              RightButtonText(std::move(rightButtonText)),
              headerImage(headerIcon),
              _canDisplayCancelButton(canDisplayCancelButton) {}
        // Two buttons.
        QLAutoFitPopupConfiguration(std::string messageText, std::string rightButtonText, std::string leftButtonText,
                                    HeaderImage headerIcon, bool canDisplayCancelButton, bool maskButtonEnable)
            : MessageText(std::move(messageText)),
              LeftButtonText(std::move(leftButtonText)),
              RightButtonText(std::move(rightButtonText)),
              headerImage(headerIcon),
              _canDisplayCancelButton(canDisplayCancelButton),
              _maskButtonEnable(maskButtonEnable) {}

        bool CanDisplayCancelButton() const { return _canDisplayCancelButton; }
        bool MaskButtonEnable() const { return _maskButtonEnable; }

        std::string MessageText;
        std::string LeftButtonText;
        std::string RightButtonText;
        HeaderImage headerImage = HeaderImage::None;
        bool _canDisplayCancelButton = false;
        bool _maskButtonEnable = false;
    };

    // Set on the template.
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _popupContent;
    engine::Ref<TB::Base::UIClickableText> _messageText;
    engine::Ref<engine::ui::Text> _leftButtonText;
    engine::Ref<engine::ui::Text> _rightButtonText;
    engine::Ref<engine::ui::Button> _leftButton;
    engine::Ref<engine::ui::Button> _rightButton;
    engine::Ref<engine::ui::Button> _maskButton;
    std::vector<HeaderIconConfig> _headerIconConfigs;
    QLPopupType popupType = QLPopupType::Scale;

    // true for the right button, false for the left one and for every close.
    engine::Event<bool> OnPopupButtonOneTapped;
    // The target of a link tapped in the message; the popup stays open.
    engine::Event<std::string> OnHrefTextTapped;

    QLPopupType PopupType() const override { return popupType; }
    void Initialize(const std::any& param) override;
    void Show(std::function<void()> done) override;
    void Hide(std::function<void()> done) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;

protected:
    void Awake() override;
    void InitializePopupTransform() override;
    // Its own buttons answer through OnPopupButtonOneTapped; the base's confirm button is not used.
    void OnConfirmButtonTap() override {}
    void OnCancelButtonTap() override;

private:
    void Setup(const QLAutoFitPopupConfiguration& configuration);
    void PopupButtonOneTapped(bool confirm);
    void SetButtonsInteractable(bool interactable);

    engine::Ref<engine::ui::CanvasScaler> _popupCanvasScaler;
    bool _answering = false;
    bool _cancelWaiting = false;
};

}  // namespace Quillora::Popup
