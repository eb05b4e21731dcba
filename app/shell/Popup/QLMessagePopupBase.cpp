/*
 * Fills a message popup from its parameter, shows at most one cancel control and turns taps into a
 * yes-or-no answer. Initialize runs first and wires the buttons; their taps do nothing until
 * DoLogic has stored the answer callback, which QLPopupManager has it do once the popup has
 * appeared.
 */
#include "app/shell/Popup/QLMessagePopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::Common::Popup {
namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void QLMessagePopupBase::Initialize(const std::any& param) {
    QLMaskPopupBase::Initialize(param);
    if (_leftTopCancelButton) {
        _leftTopCancelButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnCancelButtonTap(); }));
    }
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing. The cancel type then stays None, so both cancel controls are hidden and only
    // confirm is left.
    const auto* message = std::any_cast<MessagePopupProxyParam>(&param);
    if (!message) {
        engine::Debug::LogError("QLMessagePopupBase: the popup " + gameObject()->name() +
                                " was opened without its message; it shows none.");
    } else {
        SetText(_mainMessage, message->MainMessage);
        SetText(_subMessage, message->SubMessage);
        SetText(_mainButtonText, message->MainButtonText);
        SetText(_subButtonText, message->SubButtonText);
        _cancelButtonType = message->CancelButtonType;
    }
    SetShown(_leftTopCancelButton.get(), _cancelButtonType == CancelButtonType::LeftTopIcon);
    SetShown(cancelButton.get(), _cancelButtonType == CancelButtonType::Text);
    // With no text button beside it, confirm moves to the middle: built at (220, 90), it ends at
    // (0, 90).
    if (confirmButton && _cancelButtonType != CancelButtonType::Text) {
        auto* rect = confirmButton->rectTransform();
        rect->SetAnchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
    }
}

// Both handlers keep a copy of answer, so either can be tapped again; QLPopupManager drops the
// repeat.
void QLMessagePopupBase::DoLogic(std::function<void(bool confirm)> answer) {
    _onCancelButtonDown = [answer] {
        if (answer) answer(false);
    };
    _onConfirmButtonDown = [answer] {
        if (answer) answer(true);
    };
}

void QLMessagePopupBase::OnConfirmButtonTap() {
    if (_onConfirmButtonDown) _onConfirmButtonDown();
}

void QLMessagePopupBase::OnCancelButtonTap() {
    if (_onCancelButtonDown) _onCancelButtonDown();
}

}  // namespace TB::QL::Common::Popup
