#pragma once

#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

// The rod's line and hook. The line is scaled along y to its length; the hook's local y is in the
// line's space, so the line at scale 1 reaches from its own y to the hook as built.
class Fishingrod : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> fishLine;
    engine::Ref<engine::Transform> fishHook;
    engine::Ref<engine::Transform> bait;
    float oriLength = 1.0f;

    void LocalMoveHookPosition(float hookLocalY, float duration);
    // The bait ends at world height `worldY`.
    void MoveHookPosition(float worldY, float duration);
    // One unit below the rod tip.
    void MoveHookToZero(float duration);
    void ResetToZero() { MoveHookToZero(0.0f); }
    // Fraction 0 reels the hook up to the tip.
    void PullUp(float fraction, float duration);

protected:
    void Awake() override;

private:
    bool _measured = false;

    ENGINE_FIELDS(fishLine, fishHook, bait)
};

// A fish carrying a character in its bubble. A fish without a character is hidden and takes no
// tap; one caught this round keeps its body hidden until the next round's start.
class FishingChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<engine::GameObject> FishModel;
    engine::Ref<engine::Transform> Bubble;
    engine::Vector3 bubbleOriginScale = engine::Vector3::one();

    void SetData(const ChoiceData& data) override;
    void DoInit() override;
    void DoStart() override;
    void PlayCorrect() override;
    void ShowBubble();

private:
    ENGINE_DERIVED_FIELDS(ChoiceRenderer, characterSVG, svgCharacterTextMesh, FishModel, Bubble)
};

}  // namespace TB::QL::Minigame
