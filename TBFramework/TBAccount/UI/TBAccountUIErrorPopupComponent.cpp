/*
 * Shows an error in a box that closes itself: Show fills the labels and starts CloseLater, which
 * waits and then calls Close.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIErrorPopupComponent.h"

#include <utility>

#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

void TBAccountUIErrorPopupComponent::Show(const std::string& message, const std::string& errorCode,
                                          std::function<void()> onClose) {
    _onCloseCallback = std::move(onClose);
    if (auto* label = _messageText.get()) label->SetText(message);
    if (auto* label = _errorCodeText.get()) label->SetText(errorCode);
    // Measured after SetText, since the line count depends on the new message: several lines are
    // aligned left, a single one is centred.
    if (auto* label = _messageText.get())
        label->SetAlignment(TBAccountUIGenericPopup::HasMultipleLines(*label) ? engine::ui::TextAnchor::MiddleLeft
                                                                              : engine::ui::TextAnchor::MiddleCenter);
    gameObject()->SetActive(true);
    StartCoroutine(CloseLater());
}

engine::Routine TBAccountUIErrorPopupComponent::CloseLater() {
    co_await engine::WaitForSeconds(ShowDuration);
    Close();
}

void TBAccountUIErrorPopupComponent::Close() {
    // The callback is taken out of the member before it runs, so neither a Close from inside it
    // nor a later one can call it a second time.
    if (auto callback = std::exchange(_onCloseCallback, {})) callback();
    if (auto* label = _messageText.get()) label->SetText("");
    if (auto* label = _errorCodeText.get()) label->SetText("");
    gameObject()->SetActive(false);
}

}  // namespace TB::Account::UI
