#pragma once

#include <functional>
#include <vector>

#include "app/activities/SVGSwitchTriger.h"
#include "app/lesson/practice/CandySplasher.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/IceCream/IcecreamSceneCtrl.h"
#include "app/minigames/PrizeClaw/PrizeClawChoice.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TransformList.h"
#include "app/utils/ZSortingManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// The prize-claw game: the machine's display shows the asked pinyin, the panel's buttons carry
// characters. A right button makes the claw win a toy, which a mascot fetches; a wrong one makes
// the claw grab a toy that falls back, and the child tries again.
class PrizeClawSceneCtrl : public BaseSceneControl {
public:
    using Role = IcecreamSceneCtrl::Role;
    using Bulb = Utils::SVGSwitchTriger;
    static constexpr int BulbOff = 0, BulbOn = 1, BulbError = 2;

    engine::Ref<TapActivity> gameActivty;
    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<Common::ZSortingManager> zSorting;
    engine::Ref<engine::Transform> toyTran;
    engine::Ref<Claw> catcherClaw;
    engine::Ref<engine::Transform> catcherOriginPos;
    std::vector<engine::Ref<Bulb>> bubbleList;
    std::vector<engine::Ref<Bulb>> centerBubbleList;
    float SlowLightTime = 1.0f;
    engine::Ref<engine::Transform> toyHole;
    engine::Ref<engine::Transform> toyOutPos;
    engine::Ref<TransformList> toyEndPosList;
    engine::Ref<CandySplasher> splasher;
    std::vector<Role> roleList;

    // Run-time.
    bool showSlowLight = false;
    float slowLightTimer = 0.0f;
    bool isFirstRound = true;
    std::vector<engine::Ref<engine::Transform>> toyList;
    std::vector<int> roleShuffle;
    int roleIndex = 0;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    void playFail(TapObject* tapped, std::function<void()> callback);

    // The idle alternation's step for a frame of dt seconds (pattern 1 for the odd bulbs, 0 for
    // the even ones, nothing at exactly one or two half periods).
    void AdvanceSlowLight(float dt);
    void showLightByIndex(int parity, int index);
    static void showLight(const std::vector<engine::Ref<Bulb>>& list, int index);
    // The sound of a grabbed toy: a frog croaks, the others oink.
    static const char* ToySound(const std::string& toyName);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine corStartGame();
    engine::Routine corReloadGame();
    engine::Routine corTryCatch(bool success, std::function<void()> callback);
    engine::Routine LightBulb(Bulb* bulb, float seconds);
    engine::Routine blinkCorrect();
    engine::Routine blinkIncorrect();
    void Play(const char* sound);
    void Record(engine::GameObject* object, const tween::Tween& tween);

    std::vector<tween::Tween> _tweeners;
    // The pattern the idle alternation shows (-1 before the first).
    int _slowPattern = -1;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, gameActivty, pinyinText, zSorting, toyTran, catcherClaw, catcherOriginPos, bubbleList,
                          centerBubbleList, SlowLightTime, toyHole, toyOutPos, toyEndPosList, splasher, roleList)
};

}  // namespace TB::QL::Minigame
