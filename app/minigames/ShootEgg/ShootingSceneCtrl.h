#pragma once

#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "app/minigames/ShootEgg/FinalReward.h"
#include "app/minigames/ShootEgg/ShootingActivity.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// The egg game's stage: up to five eggs behind a curtain, a parrot that flies to a bubble with
// the asked pinyin. The curtain opens for a round and closes after it; the last round ends with
// the final reward instead.
class ShootingSceneCtrl : public BaseSceneControl {
public:
    static constexpr int SlotCount = 5;
    static constexpr float CurtainClosedY = 3.0f;
    static constexpr float CurtainOpenY = 9.5f;

    engine::Ref<ShootingActivity> gameActivity;
    engine::Ref<EggChoice> eggTemplate;
    engine::Ref<FinalReward> finalReward;
    engine::Ref<engine::GameObject> sceneCurtain;
    engine::Ref<engine::TextMesh> PinYinText;
    engine::Ref<engine::GameObject> PinYinBubble;
    std::vector<engine::Ref<engine::Transform>> eggPosList;
    engine::Ref<Core::SVGAnimator> blueParrot;
    engine::AssetRef blueParrotSad;
    engine::AssetRef blueParrotIdle;
    engine::AssetRef blueParrotHappy;
    engine::AssetRef blueParrotToPinyin;
    float moveCurtainTime = 0.3f;
    tween::Tween tween;

    void SetSceneData(const SceneControlData& data) override;
    void DoInitlize() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    void PlayWrong();
    void PlayRight();
    void TryKillTween();
    // Plays the parrot's clip and the idle one after it; the clip's duration.
    float playParrot(const engine::AssetRef& clip);

protected:
    void OnDestroy() override;

private:
    engine::Routine corStartGame();
    engine::Routine corEndGame();
    void MoveCurtain(float y);
    void PlayOnScene(const char* sound);

    ENGINE_DERIVED_FIELDS(BaseSceneControl, gameActivity, eggTemplate, finalReward, sceneCurtain, PinYinText, PinYinBubble, eggPosList, blueParrot,
                          blueParrotSad, blueParrotIdle, blueParrotHappy, blueParrotToPinyin, moveCurtainTime)
};

}  // namespace TB::QL::Minigame
