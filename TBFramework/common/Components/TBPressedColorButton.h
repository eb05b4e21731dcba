#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"

namespace TBCommon {

// A graphic that takes a pressed colour while its button is held.
struct TBPressedColorEffect {
    engine::Ref<engine::ui::Graphic> _targetGraphic;
    engine::Color _pressedColor = engine::Color::white();
    engine::Color defaultColor = engine::Color::white();

    // Remembers the graphic's colour as the default.
    void Initialize();
    void ShowPressedColors();
    void ShowDefaultColors();
};

// A button whose graphics tint while it is pressed, in place of the engine button's own
// transition; an uninteractable button keeps its colours. Sits on the button's object.
class TBPressedColorButton : public engine::Behaviour, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    std::vector<TBPressedColorEffect> _pressedEffects;

    void Initialize();
    void AddOnClickListener(std::function<void()> action);
    void ToggleInteractable(bool interactable);
    void ShowPressedColors();
    void ShowDefaultColors();
    engine::ui::Button* button() const { return _button.get(); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    bool IsInteractable() const { return _button && _button->interactable(); }

    engine::Ref<engine::ui::Button> _button;
};

}  // namespace TBCommon
