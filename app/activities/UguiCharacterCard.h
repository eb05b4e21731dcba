#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::QL::SVGCharacter {
class SVGCharacterCreator;
}

namespace TB::QL {

class Character;

// A character card on a canvas: pinyin (radicals too), the character in two texts, its glyph
// drawn black, and its pronunciation on a click of its button. The cards of the new-character
// popup, the QR-code card and the mini-game star card build on it. Main thread only.
class UguiCharacterCard : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _playSoundButton;
    engine::Ref<engine::ui::Text> _pinyin;
    engine::Ref<engine::ui::Text> _characterText;
    // May hold rich text.
    engine::Ref<engine::ui::Text> _characterNameText;
    engine::Ref<TB::QL::SVGCharacter::SVGCharacterCreator> _svgCharacterCreator;

    // Empty texts and no glyph for none.
    virtual void Setup(const Character* character);
    virtual void RefreshVisual(const Character* character);
    // Nothing while the character's sound plays.
    void PlaySound();

protected:
    const Character* _character = nullptr;
};

}  // namespace TB::QL
