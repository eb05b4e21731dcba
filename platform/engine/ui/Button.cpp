/*
 * Turns left clicks and submits into onClick, both through Press.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Asked again after Press, because an onClick listener may have deactivated the button or made
    // it non-interactable.
    if (IsActive() && IsInteractable()) DoStateTransition(SelectionState::Pressed, false);
}

}  // namespace engine::ui
