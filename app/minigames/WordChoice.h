/*
 * Declares a text choice that overrides the base's start, feedback and destruction steps and holds
 * the shake it has to stop itself.
 */
#pragma once

#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Ref.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// An answer that shows its character as text: it sparkles when right and shakes when wrong.
class WordChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    // May be null; DoStart then sets no text.
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    // Turned on by DoStart, and no method of this class turns it off again.
    bool IsActive = false;

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    void SetCharacterSVG(engine::vector::VectorRenderer* renderer) { characterSVG = renderer; }
    void SetTextMesh() {}

    void DoStart() override;
    void PlayCorrect() override;
    void PlayWrong() override;

protected:
    void OnDestroy() override;

private:
    // Runtime state, left out of the field list below, as IsActive is.
    tween::Tween tweenShake;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, col, characterSVG, svgCharacterTextMesh)
};

}  // namespace TB::QL::Minigame
