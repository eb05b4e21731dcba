#pragma once

#include <functional>

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/minigames/ChoiceRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

// One card of the memory challenge: it turns about y between its back (below 90°) and its face
// with the character (from 90°), and on a match pops a check mark and shrinks away.
class MemoChgRenderer : public ChoiceRenderer {
public:
    static constexpr float TurnTime = 0.5f;

    engine::Ref<TBCommon::TBRaycastReceiver> Btn;
    engine::Ref<engine::Transform> rotateNode;
    engine::Ref<engine::GameObject> upSide;
    engine::Ref<engine::GameObject> downSide;
    engine::Ref<engine::GameObject> FX_Success;
    engine::Ref<engine::vector::VectorRenderer> characterSVG;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<engine::Transform> checkMark;
    std::function<void()> PlayTurnOverSoundCallback;

    engine::vector::VectorRenderer* CharacterSVG() const { return characterSVG.get(); }
    // Both cards carry the same character.
    bool IsMatched(const MemoChgRenderer* other) const;

    void SetData(const ChoiceData& data) override;
    void DoInit() override;
    void DoStart() override;
    void DoReload() override;

    void setRotate(float angle);
    float getRoatet() const;
    engine::Routine CorShowOpen();
    engine::Routine CorShowClose();
    engine::Routine CorShowMatch();

private:
    void ResetCard();
    engine::Routine Turn(float angle);

    float _angle = 0.0f;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, Btn, rotateNode, upSide, downSide, FX_Success, characterSVG, svgCharacterTextMesh, checkMark)
};

}  // namespace TB::QL::Minigame
