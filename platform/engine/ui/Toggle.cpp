/*
 * Keeps a two-state switch, its checkmark and its group in step. Clicks, submits and setters all
 * end in Set, which stores the value, lets an active group overrule it, then fades the graphic and
 * tells listeners. Membership follows the enabled state: enabling registers with the group,
 * disabling or destroying leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Toggle::~Toggle() {
    if (ToggleGroup* group = _group.get()) group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.get()) old->UnregisterToggle(this);
    _group = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool notify) {
    const bool before = _isOn;
    if (before == value) return;
    _isOn = value;
    ToggleGroup* group = _group.get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        // The new value is already stored, so AnyTogglesOn no longer counts this toggle when it
        // goes off. If it was the last one on and the group needs one, it is set back and nothing
        // fades or fires.
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    if (_isOn == before) return;  // the group kept its last one on
    PlayEffect(_toggleTransition == ToggleTransition::None);
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::PlayEffect(bool instant) {
    Graphic* checkmark = _graphic.get();
    if (!checkmark) return;
    checkmark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.get()) {
        group->RegisterToggle(this);
        // Silent: a toggle that comes back already on turns the others off without events.
        if (_isOn) group->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine::ui
