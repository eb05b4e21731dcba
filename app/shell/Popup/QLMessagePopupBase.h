#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/shell/Popup/QLMaskPopupBase.h"

namespace engine::ui {
class Text;
}

namespace TB::QL::Common::Popup {

// A message popup: a main and a sub message, a confirm button and a choice of cancel control,
// with its own dimming mask as a mask popup. Confirm answers true; the cancel controls, the back
// key and a deep link answer false.
class QLMessagePopupBase : public QLMaskPopupBase {
public:
    enum class CancelButtonType : int32_t { LeftTopIcon = 0, Text = 1, None = 2 };

    // The popup's parameter.
    struct MessagePopupProxyParam {
        MessagePopupProxyParam(std::string mainMessage, std::string subMessage, std::string mainButtonText,
                               std::string subButtonText, CancelButtonType cancelButtonType)
            : MainMessage(std::move(mainMessage)),
              SubMessage(std::move(subMessage)),
              MainButtonText(std::move(mainButtonText)),
              SubButtonText(std::move(subButtonText)),
              CancelButtonType(cancelButtonType) {}
        std::string MainMessage;
        std::string SubMessage;
        std::string MainButtonText;
        std::string SubButtonText;
        QLMessagePopupBase::CancelButtonType CancelButtonType;
    };

    // Set on the template.
    engine::Ref<engine::ui::Text> _mainMessage;
    engine::Ref<engine::ui::Text> _subMessage;
    engine::Ref<engine::ui::Text> _mainButtonText;
    engine::Ref<engine::ui::Text> _subButtonText;
    engine::Ref<engine::ui::Button> _leftTopCancelButton;

    QLPopupType PopupType() const override { return QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;

    CancelButtonType cancelButtonType() const { return _cancelButtonType; }

protected:
    void OnConfirmButtonTap() override;
    void OnCancelButtonTap() override;

private:
    CancelButtonType _cancelButtonType = CancelButtonType::None;
    std::function<void()> _onConfirmButtonDown;
    std::function<void()> _onCancelButtonDown;
};

}  // namespace TB::QL::Common::Popup
