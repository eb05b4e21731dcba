#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"

namespace TB::Account::UI {

// An account screen's button beside an engine button: its graphics take a pressed, a default and
// a disabled look (colour and scale) instead of the engine button's own colour transition. The
// tap itself stays the engine button's click. Main thread only.
class TBAccountButton : public engine::Behaviour, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    // One graphic whose look follows the button; the defaults are read from it by Initialize.
    struct ButtonPressedEffect {
        engine::Ref<engine::ui::Graphic> targetGraphic;
        engine::Color pressedColor = engine::Color::white();
        engine::Color disabledColor = engine::Color::white();
        engine::Vector2 pressedScale{1.0f, 1.0f};
        engine::Color defaultColor = engine::Color::white();
        engine::Vector2 defaultScale{1.0f, 1.0f};

        void Initialize();
        void ShowPressedColors();
        void ShowDefaultColors();
        void ShowDisabledColors();
        // The new default colour shows at once; both are kept.
        void UpdateColors(const engine::Color& newDefault, const engine::Color& newPressed);
    };

    std::vector<ButtonPressedEffect> buttonPressedEffects;

    // Finds the engine button, switches its own colour transition off and reads every effect's defaults.
    virtual void Initialize();
    void AddOnClickListener(std::function<void()> action);
    // Default look when true, disabled look when false.
    void ToggleInteractable(bool interactable);
    // The default look (panels reset their buttons when they close).
    void ResetButton();
    engine::ui::Button* button() const { return _button.get(); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    engine::Ref<engine::ui::Button> _button;

private:
    bool IsInteractable() const;
};

}  // namespace TB::Account::UI
