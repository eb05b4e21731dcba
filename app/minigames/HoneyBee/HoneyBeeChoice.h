#pragma once

#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/minigames/ChoiceRenderer.h"
#include "app/minigames/HoneyBee/BeeDragItem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// One flower board of the meadow and its bee: the board shows a character, the bee its pinyin.
// The bee flies in from the left, wanders until it is dropped on its board, then gathers honey and
// flies home.
class HoneyBeeChoice : public ChoiceRenderer {
public:
    engine::Ref<engine::Transform> board;
    engine::Ref<engine::TextMesh> svgCharacterTextMesh;
    engine::Ref<Lesson::LessonAttachArea> AttachArea;
    TBCommon::SoundPlayer* TheSoundPlayer = nullptr;
    engine::Ref<engine::Transform> bee;
    engine::Ref<engine::Transform> beeBody;
    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<engine::GameObject> honey;
    engine::Ref<engine::GameObject> flower;

    // Run-time.
    std::vector<tween::Tween> _tweeners;
    bool isBoardHide = true;
    engine::Ref<engine::Transform> beeLayer;
    engine::Vector3 beeOriginPos;

    bool HasCharacter() const { return choiceData.Character != nullptr; }
    BeeDragItem* Bee();
    void DoInit() override;
    void DoReload() override;
    void RefreshBoard();
    void ResetListener();
    void BeeFlyIn();
    void BeeGatherHoneyAndGoHome();
    tween::Tween moveTo(const engine::Vector3& target, std::function<void()> completion, tween::Ease ease);

protected:
    void OnDestroy() override;

private:
    engine::Routine corRefreshBoard();
    engine::Routine corFlyIn();
    engine::Routine corGatherHoney();
    void SayCharacter();
    void Keep(engine::Transform* moved, const tween::Tween& tween);

    engine::Ref<BeeDragItem> _bee;

    ENGINE_DERIVED_FIELDS(ChoiceRenderer, board, svgCharacterTextMesh, AttachArea, bee, beeBody, pinyinText, honey, flower)
};

}  // namespace TB::QL::Minigame
