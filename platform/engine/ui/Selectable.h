#pragma once

#include "engine/core/Fields.h"
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

class Image;

// Base of the widgets a pointer works (buttons, toggles, sliders, input fields): interactable or
// not (a canvas group above can take interaction away), with a visual state (normal,
// highlighted while a pointer is over it, pressed while one is down on it, selected, disabled)
// shown on a target graphic by a colour tint or a sprite swap. A non-interactable selectable
// still takes the pointer's events, so a tap on it reaches nothing below, but does nothing.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, and not under a canvas group that takes interaction away.
    bool IsInteractable() const;

    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state);
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }

    // Makes it the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override { OnCanvasGroupChanged(); }

    // Shows the state on the target graphic (at once, or faded).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    Ref<Graphic> _targetGraphic;
    std::string _normalSprite;  // the image's own sprite, put back after a swap
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;

    ENGINE_FIELDS(_interactable, _transition, _colors, _spriteState, _targetGraphic)
};

const char* ToString(Selectable::SelectionState state);

ENGINE_ENUM_NAMES(Selectable::Transition, None, ColorTint, SpriteSwap, Animation)

}  // namespace engine::ui
