#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Text;
}

namespace QL::BS::UI {

// Colours a text after the SMS-code button on the same object: one colour while the button can
// be pressed, another during its countdown.
class QLTextColorBasedOnButton : public engine::Behaviour {
public:
    // Set on the template.
    engine::Ref<engine::ui::Text> _textToChange;
    engine::Color _interactableEnableColor = engine::Color::white();
    engine::Color _interactableDisableColor = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);

protected:
    void Start() override;

private:
    void HandleInteractableChanged(bool interactable);
};

}  // namespace QL::BS::UI
