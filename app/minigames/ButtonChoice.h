/*
 * Declares an answer button whose star is switched on by a right answer and stays on until DoInit
 * or DoReload hides it, so a new round starts without it.
 */
#pragma once

#include "app/minigames/ChoiceRenderer.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Minigame {

// An answer on a button: its character as text, a star when right, its shake when wrong.
class ButtonChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<tween::TweenAnimation> shakeTween;
    engine::Ref<Utils::EffectPlayer> starEffect;

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    void SetCharacterSVG(engine::vector::VectorRenderer* renderer) { characterSVG = renderer; }
    // Does nothing: the character's text is written in DoStart.
    void SetTextMesh() {}

    void DoInit() override { HideStar(); }
    void DoReload() override { HideStar(); }
    void DoStart() override;
    void PlayCorrect() override;
    void PlayWrong() override;

private:
    // Shared by DoInit and DoReload; a button without a star effect is left as it is.
    void HideStar();

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, svgCharacterTextMesh, shakeTween, starEffect)
};

}  // namespace TB::QL::Minigame
