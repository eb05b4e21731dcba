/*
 * Listens from Start to the button's interactable event and recolours the text each time it is
 * raised. Until the first event the text keeps the colour it had; without such a button nothing is
 * subscribed.
 */
#include "app/shell/UI/QLTextColorBasedOnButton.h"

#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace QL::BS::UI {

void QLTextColorBasedOnButton::Start() {
    if (auto* button = GetComponent<TB::Account::UI::TBAccountAuthenticationSMSCodeButton>()) {
        button->OnInteractableChanged.Add(engine::Bind(this, &QLTextColorBasedOnButton::HandleInteractableChanged));
    }
}

void QLTextColorBasedOnButton::HandleInteractableChanged(bool interactable) {
    if (_textToChange) _textToChange->SetColor(interactable ? _interactableEnableColor : _interactableDisableColor);
}

}  // namespace QL::BS::UI
