/*
 * Swaps the colours of a set of graphics on pointer down and up. Initialize has to run first: it
 * finds the button that the click and interactable calls need, and has each effect record the
 * colour to go back to. Until then pointer events change nothing, as IsInteractable is false
 * without a button.
 */
#include "TBFramework/common/Components/TBPressedColorButton.h"

namespace TBCommon {

void TBPressedColorEffect::Initialize() {
    // Taken from the graphic as it is now, so running this while the pressed colour shows would
    // make that the default.
    if (auto* graphic = _targetGraphic.get()) defaultColor = graphic->color();
}

void TBPressedColorEffect::ShowPressedColors() {
    if (auto* graphic = _targetGraphic.get()) graphic->SetColor(_pressedColor);
}

void TBPressedColorEffect::ShowDefaultColors() {
    if (auto* graphic = _targetGraphic.get()) graphic->SetColor(defaultColor);
}

void TBPressedColorButton::Initialize() {
    _button = GetComponentInChildren<engine::ui::Button>(true);
    if (_button) _button->SetTransition(engine::ui::Selectable::Transition::None);
    for (auto& effect : _pressedEffects) effect.Initialize();
}

void TBPressedColorButton::AddOnClickListener(std::function<void()> action) {
    // A call before Initialize has found a button, or with an empty function, registers nothing.
    if (!_button || !action) return;
    _button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, std::move(action)));
}

void TBPressedColorButton::ToggleInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void TBPressedColorButton::ShowPressedColors() {
    for (auto& effect : _pressedEffects) effect.ShowPressedColors();
}

void TBPressedColorButton::ShowDefaultColors() {
    for (auto& effect : _pressedEffects) effect.ShowDefaultColors();
}

void TBPressedColorButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (IsInteractable()) ShowPressedColors();
}

void TBPressedColorButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (IsInteractable()) ShowDefaultColors();
}

}  // namespace TBCommon
