#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/activities/SwitchPostionBehaviour.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/Fishing/FishingChoice.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TransformList.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Minigame {

// The fishing game: fish carry the round's characters, a pinyin bubble beside the boat asks for
// one after another. The boat sails over a tapped fish and lowers the hook; a wrong fish is let
// go, a right one waits for a tap on the rod to be reeled in and lands in the basket.
class FishingSceneCtrl : public BaseSceneControl {
public:
    static constexpr float ShipInOutTime = 3.0f;
    static constexpr float waterFlowerStartTime = 1.0f / 6.0f;
    static constexpr float waterFlowerEndTime = 0.25f;
    static constexpr int SeagullCount = 5;

    engine::Ref<TapActivity> gameActivity;
    engine::Ref<engine::Transform> leftPinyinBubble, rightPinyinBubble;
    std::vector<engine::Ref<engine::TextMesh>> pinYinTexts;
    engine::Ref<Lesson::LessonAnimalHolder> fishman;
    engine::Ref<engine::Transform> ship;
    engine::Ref<engine::Transform> shipLeftPos, shipCenterPos, shipRightPos;
    engine::Ref<engine::Transform> fishingPoint;
    engine::Ref<Fishingrod> fishingrod;
    engine::Ref<engine::Transform> fishHolder;
    engine::Ref<TransformList> basketFishPosList;
    engine::Ref<Core::TapChecker> fishingrodTap;
    engine::Ref<Core::SVGAnimator> rightWaterFlower, leftWaterFlower;
    engine::Ref<Core::SwitchPostionBehaviour> switchPosition;
    engine::Ref<engine::Transform> SeagullPrefab;
    engine::Ref<engine::Transform> SeagullP1, SeagullP2;
    engine::Ref<Utils::EffectPlayer> smokeEffect;

    // Run-time.
    float shipDeltaX = 0.0f;
    engine::Ref<Utils::EffectPlayer> fishingTapIndicaterEffect;
    std::vector<engine::Ref<engine::Transform>> SeagullList;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Coroutine waterFlowerCoroutine;

    engine::Routine DoInstantiate() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    void playFail(TapObject* tapped, std::function<void()> callback);
    void playSucc(TapObject* tapped, std::function<void()> callback);

    void moveShip(float x, float seconds);
    void showPinyin();
    void hidePinyin();

    // The bow wave's clips for a move of `length` seconds, in play order.
    static std::vector<std::string> WaterFlowerClips(float length);
    // The pinyin shows in the right bubble while that bubble lies left of the camera's centre.
    static bool ShowsRightBubble(float rightBubbleX, float cameraX) { return rightBubbleX - cameraX < 0.0f; }
    // A shown bubble carried more than 1.2 beyond the centre on its own side moves to the other.
    static bool BubbleSwapNeeded(float leftX, float leftScale, float rightX, float rightScale, float cameraX);
    // Whether the child has tapped the rod since it was offered.
    bool RodTapped() const { return _rodTapped; }

protected:
    void OnDestroy() override;

private:
    engine::Routine corStartNewRound();
    engine::Routine corReloadForNewRound();
    engine::Routine corPlayFail(engine::Ref<TapObject> fish, std::function<void()> callback);
    engine::Routine corPlaySucc(engine::Ref<TapObject> fish, std::function<void()> callback);
    engine::Routine corSetHookTo(engine::Vector3 p);
    engine::Routine corPlayWaterFlower(bool right, float length);
    engine::Routine corUpdatePinyin();
    void UpdatePinyinButtonPosition();
    void flySeagulls();
    void Play(const char* sound);
    void ChangeBackground(const char* type);
    float CameraX() const;
    static FishingChoice* ChoiceOf(TapObject* fish);

    int _roundsStarted = 0;
    bool _rodTapped = false;
    bool _rodHooked = false;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, gameActivity, leftPinyinBubble, rightPinyinBubble, pinYinTexts, fishman, ship, shipLeftPos,
                          shipCenterPos, shipRightPos, fishingPoint, fishingrod, fishHolder, basketFishPosList, fishingrodTap,
                          rightWaterFlower, leftWaterFlower, switchPosition, SeagullPrefab, SeagullP1, SeagullP2, smokeEffect)
};

}  // namespace TB::QL::Minigame
