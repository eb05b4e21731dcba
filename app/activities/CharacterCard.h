#pragma once

#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/TapChecker.h"
#include "app/activities/TapInteractListener.h"
#include "engine/core/Fields.h"
#include "engine/graphics/TextMesh.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class TextMesh;
}

namespace TB::QL::Core {
class SVGAnimator;
class TapChecker;
struct TapInfo;
}  // namespace TB::QL::Core

namespace TB::QL::SVGCharacter {
class SVGCharacterCreator;
}

namespace TB::QL {

class Character;

// A character card in a scene: its pinyin (none for a radical) and its glyph, and its
// pronunciation played by a tap on its sound button or as its step in an interaction chain,
// with the speaker icon animating. As a chain step it reports its interaction finished 1 s
// after each start. Main thread only.
class CharacterCard : public Core::TapInteractListener {
public:
    engine::Ref<Core::TapChecker> playSoundButton;
    engine::Ref<engine::TextMesh> pinyin;
    engine::Ref<TB::QL::SVGCharacter::SVGCharacterCreator> _svgCharacter;
    engine::Ref<Core::SVGAnimator> speaker;
    // From the dictionary; none before Setup and after a Setup that found no character.
    const Character* character = nullptr;

    TB::QL::SVGCharacter::SVGCharacterCreator* SVGCharacter() const { return _svgCharacter.get(); }

    // The character of that id from the dictionary; an id it lacks is logged and leaves the
    // card empty.
    void Setup(int characterID);
    // Empty texts and no glyph for none.
    void Setup(const Character* character);
    void UpdateVisual();
    // Shows or hides the glyph.
    void ToggleCharacterRenderer(bool on);
    void HandleOnPlaySoundButtonTap(const Core::TapInfo& info);
    // Nothing while the character's sound plays.
    void PlaySound();
    // Pending finish reports are dropped with the break.
    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    std::vector<engine::Coroutine> _pendingFinishes;

    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, playSoundButton, pinyin, _svgCharacter, speaker)
};

}  // namespace TB::QL
