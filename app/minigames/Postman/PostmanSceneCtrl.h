#pragma once

#include <functional>

#include "app/activities/FinishListener.h"
#include "app/activities/SVGAnimator.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/Postman/PostmanChoice.h"
#include "app/minigames/TapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace TB::QL::Minigame {

// The postman game: a belt carries in a round's parcels under a pinyin display. A right parcel is
// grabbed by the robot arm and dropped on the small robot, which drives it away; a wrong one makes
// both red lamps blink three times with a buzz.
class PostmanSceneCtrl : public BaseSceneControl {
public:
    engine::Ref<TapActivity> gameActivity;
    engine::Ref<engine::TextMesh> pinyinText;
    engine::Ref<PostmanRobot> robot;
    engine::Ref<engine::Transform> choiceListParent;
    engine::Ref<engine::Transform> choiceListParentOriginPos;
    engine::Ref<Core::SVGAnimator> trackLightAnimator, trackAnimator;
    engine::Ref<engine::Transform> smallRobot;
    engine::Ref<engine::Transform> smallRobotVisual;
    engine::Ref<engine::Transform> smallRobotInPos;
    engine::Ref<engine::Transform> smallRobotOutPos;
    engine::Ref<engine::GameObject> redLight, greenLight;
    engine::Ref<Core::FinishListener> confettiAction;

    // Run-time.
    engine::Vector3 _originPinyinTextScale = engine::Vector3::one();
    engine::Vector3 _originRobotPosition = engine::Vector3::zero();
    tween::Tween _robotMoveTweener;

    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;
    void PlaySuccess(TapObject* tapped, std::function<void()> next);
    void PlayFail(TapObject* tapped, std::function<void()> next);

    // The small robot's picture faces where it drives: mirrored when the target lies to its right.
    static engine::Vector3 SmallRobotFacing(float fromX, float targetX) {
        return targetX > fromX ? engine::Vector3{-1.0f, 1.0f, 1.0f} : engine::Vector3::one();
    }
    // Parcels driven away so far.
    int Delivered() const { return _delivered; }
    // Times the red lamps lit during failures so far.
    int RedFlashes() const { return _redFlashes; }

private:
    engine::Routine corStartGame();
    engine::Routine corEndGame();
    engine::Routine corPlaySuccess(engine::Ref<TapObject> parcel, std::function<void()> next);
    engine::Routine corPlayFail(std::function<void()> next);
    void DriveSmallRobot(engine::Transform* target, float duration);
    void MoveArm(float x, float duration);
    void ToggleGreen(bool on);
    void ToggleRed(bool on);
    void FadeDisplay(float alpha, float duration);
    void Play(const char* sound);
    void Nubo(const char* animation);

    int _delivered = 0;
    int _redFlashes = 0;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, gameActivity, pinyinText, robot, choiceListParent, choiceListParentOriginPos, trackLightAnimator,
                          trackAnimator, smallRobot, smallRobotVisual, smallRobotInPos, smallRobotOutPos, redLight, greenLight, confettiAction)
};

}  // namespace TB::QL::Minigame
