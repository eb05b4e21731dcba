/*
 * Paints a button's graphics by hand, setting colour and scale together for the default, pressed
 * and disabled looks. Initialize has to run first: it finds the engine button and records how each
 * graphic looks at that moment as its default. Pointer events and ToggleInteractable then choose
 * which look to show, and the pointer handlers do so only while the button is interactable.
 */
#include "TBFramework/TBAccount/UI/TBAccountButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace TB::Account::UI {

namespace {

void Apply(engine::ui::Graphic* graphic, const engine::Color& color, engine::Vector2 scale) {
    if (!graphic) return;
    graphic->SetColor(color);
    auto* transform = graphic->gameObject()->transform();
    // The looks hold only x and y, so z is carried over from the transform.
    transform->SetLocalScale({scale.x, scale.y, transform->localScale().z});
}

}  // namespace

// Takes whatever the graphic shows now as the default, so it must run while the template's own
// look is still in place; run during a press, it would record the pressed look.
void TBAccountButton::ButtonPressedEffect::Initialize() {
    auto* graphic = targetGraphic.get();
    if (!graphic) return;
    defaultColor = graphic->color();
    const auto scale = graphic->gameObject()->transform()->localScale();
    defaultScale = {scale.x, scale.y};
}

void TBAccountButton::ButtonPressedEffect::ShowPressedColors() { Apply(targetGraphic.get(), pressedColor, pressedScale); }
void TBAccountButton::ButtonPressedEffect::ShowDefaultColors() { Apply(targetGraphic.get(), defaultColor, defaultScale); }
// Uses the default scale, so a button disabled in mid-press returns to its normal size here;
// OnPointerUp no longer acts on it by then.
void TBAccountButton::ButtonPressedEffect::ShowDisabledColors() { Apply(targetGraphic.get(), disabledColor, defaultScale); }

void TBAccountButton::ButtonPressedEffect::UpdateColors(const engine::Color& newDefault, const engine::Color& newPressed) {
    defaultColor = newDefault;
    pressedColor = newPressed;
    if (auto* graphic = targetGraphic.get()) graphic->SetColor(defaultColor);
}

void TBAccountButton::Initialize() {
    _button = GetComponent<engine::ui::Button>();
    if (_button) _button->SetTransition(engine::ui::Selectable::Transition::None);
    for (auto& effect : buttonPressedEffects) effect.Initialize();
}

void TBAccountButton::AddOnClickListener(std::function<void()> action) {
    // Before Initialize has found the button there is nothing to listen to, and the action is
    // dropped without a message.
    if (!_button || !action) return;
    _button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, std::move(action)));
}

void TBAccountButton::ToggleInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
    for (auto& effect : buttonPressedEffects) interactable ? effect.ShowDefaultColors() : effect.ShowDisabledColors();
}

void TBAccountButton::ResetButton() {
    for (auto& effect : buttonPressedEffects) effect.ShowDefaultColors();
}

bool TBAccountButton::IsInteractable() const { return _button && _button->interactable(); }

void TBAccountButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (!IsInteractable()) return;
    for (auto& effect : buttonPressedEffects) effect.ShowPressedColors();
}

void TBAccountButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (!IsInteractable()) return;
    for (auto& effect : buttonPressedEffects) effect.ShowDefaultColors();
}

}  // namespace TB::Account::UI
