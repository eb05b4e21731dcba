#pragma once

#include <string>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {

// One cell of a progress or word row: a character's glyph, faint while off and black while on;
// switching it on with the tween says the character. Main thread only.
class CharacterGridItem : public engine::Behaviour {
public:
    static constexpr float TweenTime = 0.5f;
    static inline const engine::Color OffColor{0.0f, 0.0f, 0.0f, 30.0f / 255.0f};
    static inline const engine::Color OnColor{0.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<engine::vector::VectorRenderer> CharacterSvg;
    using Creator = ::TB::QL::SVGCharacter::SVGCharacterCreator;
    engine::Ref<Creator> SVGCharacter;
    Character TheCharacter;

    // Shows the glyph through the creator's queued load, not awaited.
    void SetCharacter(const Character& character);
    // The creator's queued show of a visual, for a routine on the shared delayed-call object:
    // nothing when the creator is gone first.
    static engine::Routine ShowGlyph(engine::Ref<Creator> creator, std::string visualName);
    virtual void ShowOff(bool playTween);
    virtual void ShowOn(bool playTween);

private:
    void ChangeColor(const engine::Color& color, bool playTween);

    ENGINE_FIELDS(CharacterSvg, SVGCharacter, TheCharacter)
};

}  // namespace TB::QL::Lesson
