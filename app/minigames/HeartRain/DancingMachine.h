#pragma once

#include <string>
#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/data/InsertionOrderedMap.h"
#include "app/minigames/HeartRain/HeartChar.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"
#include "tween/TweenAnimation.h"

// The heart-rain dancing machine: pulling its lever opens the screen, starts the lights and a
// countdown, then hearts fall down the screen, each with the pinyin of a target character, until
// its caller has caught every target. The caller reads the keys while CanTapKey holds, removes
// caught hearts (RemoveFlyingTarget), sets IsTapCorrect after a right key so that the next heart
// takes a new target, and shows the notices.
class DancingMachine : public engine::Behaviour {
public:
    enum class eStateType { CountDown = 0, Correct = 1, Wrong = 2, Win = 3 };
    static constexpr float ShutterTime = 1.0f;
    static constexpr float ShutterDelay = 0.2f;
    static constexpr float ShutterY = -5.0f;
    static constexpr float LeverTime = 0.2f;
    static constexpr float LeverAngle = -35.0f;
    static constexpr float MaskFlashTime = 0.2f;
    static constexpr float LaunchGapMin = 2.0f;
    static constexpr float LaunchGapMax = 3.0f;

    int HEART_NUM = 1;
    float HEART_SPEED = 0.5f;
    float COUNTDOWN_TIME = 5.0f;
    engine::Ref<engine::vector::VectorRenderer> wrongMask;
    engine::Ref<engine::Animator> nuboAnimator;
    engine::Ref<engine::GameObject> toggleBar;
    engine::Ref<engine::Transform> heartRoot;
    engine::Ref<engine::Transform> heartFrom, heartTo;
    engine::Ref<engine::GameObject> heartTemplate;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<engine::GameObject> screenShadow1, screenShadow2;
    engine::Ref<engine::GameObject> hintToggleBar;
    std::vector<engine::Ref<engine::GameObject>> hintSounders;
    std::vector<engine::Ref<TB::QL::Core::SVGAnimator>> sideLights;
    engine::Ref<TB::QL::Core::SVGAnimator> screenLight, screenBg;
    std::vector<engine::Ref<tween::TweenAnimation>> tweenElements;
    engine::Ref<TB::QL::Core::SVGAnimator> stateAnimator;

    // Run-time.
    bool CanTapKey = false;
    bool IsToggled = false;
    bool IsTapCorrect = false;
    std::vector<int> targetCharList;
    TB::QL::InsertionOrderedMap<int, engine::Ref<engine::GameObject>> dicFlyingCharList;
    TB::QL::InsertionOrderedMap<int, tween::Tween> dicTweenList;
    engine::Coroutine danceRoutine;
    int lastTargetCharIndex = 0;
    tween::Tween tweenMask;

    void Init(const std::vector<int>& targetIds, int heartNum, float heartSpeed);
    void OnToggleBar();
    void StartDancing();
    void PushToggleBar();
    void PopWrongMask();
    void PlayNotice(eStateType state);
    void PlayAnimation(const std::string& name);
    bool IsFinish() const { return targetCharList.empty(); }
    bool HasFlyingTarget(int id) const { return dicFlyingCharList.ContainsKey(id); }
    HeartChar* GetCurrentFlyingHeart() const;
    void RemoveTargetFromList(int id);
    void RemoveFlyingTarget(int id);
    bool IsDancing() const { return danceRoutine.IsRunning(); }

private:
    enum class Launch { Launched, NoFreeTarget, BadCharacter };
    engine::Routine DanceRoutine();
    // The index of the next heart's target; -1 when every remaining target has a heart in flight.
    int NextTargetIndex();
    Launch LaunchHeart();
    void OnHeartLanded(int id, const engine::Ref<engine::GameObject>& heart);

    ENGINE_FIELDS(HEART_NUM, HEART_SPEED, COUNTDOWN_TIME, wrongMask, nuboAnimator, toggleBar, heartRoot, heartFrom, heartTo, heartTemplate, fx,
                  screenShadow1, screenShadow2, hintToggleBar, hintSounders, sideLights, screenLight, screenBg, tweenElements, stateAnimator)
};
