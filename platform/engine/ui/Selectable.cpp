/*
 * Keeps the interaction flags of a widget and shows the state they add up to on a target graphic.
 * Pointer and selection events only set or clear a flag, then have the state worked out again from
 * all flags and shown with a fade. Setters and canvas group changes take the same path. Enabling
 * shows the state at once, and disabling clears the flags and the graphic's tint or sprite
 * override.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

const char* ToString(Selectable::SelectionState state) {
    switch (state) {
        case Selectable::SelectionState::Normal: return "Normal";
        case Selectable::SelectionState::Highlighted: return "Highlighted";
        case Selectable::SelectionState::Pressed: return "Pressed";
        case Selectable::SelectionState::Selected: return "Selected";
        case Selectable::SelectionState::Disabled: return "Disabled";
    }
    // Reached only by a value cast from outside the enum.
    return "Unknown";
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A graphic assigned beforehand wins; otherwise the one on the same object is used, and there
    // may be none.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // The selection is given up after the flag has changed, so a transition that this sets off
    // already sees the widget as disabled.
    if (!value) {
        EventSystem* events = EventSystem::current();
        if (events && events->currentSelectedGameObject() == gameObject()) events->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

// Climbs from this object to the root and stops at the first enabled group that forbids
// interaction. A group that ignores its parents ends the climb, but only after the other groups on
// its own object were checked. For example, a permitting group with ignoreParentGroups on a popup
// keeps its buttons working under a blocked canvas. The widget's own flag counts only when no
// group objects.
bool Selectable::IsInteractable() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        const GameObject* go = t->gameObject();
        for (int i = 0; i < go->componentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(go->GetComponentAt(i));
            if (!group || !group->enabled()) continue;
            if (!group->interactable()) return false;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) break;
    }
    return _interactable;
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    _spriteState = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState();
}

// Null when the target is missing or is another kind of graphic, so callers must check.
Image* Selectable::image() const { return dynamic_cast<Image*>(_targetGraphic.get()); }

// The order of the tests is the priority, as several flags are often set together. A clicked
// button is pressed, selected and hovered at once and shows Pressed; on release it shows Selected,
// and Highlighted only once the selection has gone elsewhere.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* events = EventSystem::current();
    // Asking for a selection from inside a selection change is ignored, which prevents nested
    // changes.
    if (!events || events->alreadySelecting()) return;
    events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable() && eventData.eventSystem) eventData.eventSystem->SetSelectedGameObject(gameObject(), eventData);
    // Recorded even when not interactable: the state stays Disabled meanwhile, but becomes Pressed
    // if interaction returns while the pointer is still down.
    _pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // A held press survives the pointer leaving, so the widget goes on showing Pressed until the
    // pointer comes up.
    _pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    // Disabling cleared the flag, so it is read back from the event system in case this object is
    // the selected one.
    if (EventSystem* events = EventSystem::current()) _hasSelection = events->currentSelectedGameObject() == gameObject();
    // Goes to the transition directly to pass instant, since a widget that has just appeared
    // shouldn't fade in from another state.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // The events that would clear these flags may not arrive while disabled, and a stale press
    // would show on the next enable.
    _pointerDown = _pointerInside = _hasSelection = false;
    if (Graphic* graphic = _targetGraphic.get(); graphic && _transition == Transition::ColorTint) {
        // Removes the tint without a fade, so the graphic keeps its own colour while the widget is
        // off.
        graphic->CrossFadeColor(Color::white(), 0.0f, true, true);
    }
    if (Image* target = image(); target && _transition == Transition::SpriteSwap) target->SetOverrideSprite("");
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

void Selectable::EvaluateAndTransitionToSelectionState() {
    // While inactive the flags still change but nothing is shown; OnEnable catches up from
    // whatever they are then.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Only the visual side: it takes the state as given and changes no flag. Being virtual, it lets a
// subclass show states its own way, and both the instant and the faded path come through it.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject()->activeInHierarchy()) return;
    switch (_transition) {
        case Transition::ColorTint: {
            Graphic* graphic = _targetGraphic.get();
            if (!graphic) return;
            // Starting from the normal colour also covers a state value that no case matches.
            Color tint = _colors.normalColor;
            switch (state) {
                case SelectionState::Highlighted: tint = _colors.highlightedColor; break;
                case SelectionState::Pressed: tint = _colors.pressedColor; break;
                case SelectionState::Selected: tint = _colors.selectedColor; break;
                case SelectionState::Disabled: tint = _colors.disabledColor; break;
                case SelectionState::Normal: break;
            }
            // The multiplier scales the tint of whichever state was chosen, Normal included.
            graphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true, true);
            return;
        }
        case Transition::SpriteSwap: {
            Image* target = image();
            if (!target) return;
            std::string sprite;
            switch (state) {
                case SelectionState::Highlighted: sprite = _spriteState.highlightedSprite; break;
                case SelectionState::Pressed: sprite = _spriteState.pressedSprite; break;
                case SelectionState::Selected: sprite = _spriteState.selectedSprite; break;
                case SelectionState::Disabled: sprite = _spriteState.disabledSprite; break;
                case SelectionState::Normal: break;
            }
            target->SetOverrideSprite(sprite);
            return;
        }
        case Transition::None:
        case Transition::Animation: return;
    }
}

}  // namespace engine::ui
