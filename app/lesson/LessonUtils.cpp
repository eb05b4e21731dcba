/*
 * Gives the lesson one shared place for feedback, rewards, effects and camera moves. The first
 * object to be initialized becomes the instance and connects the skip button with the skip
 * controller; it gives up that place when destroyed. The feedback methods combine the small
 * helpers for sounds and animals, which do nothing when their target is missing, so a scene may
 * leave parts out.
 */
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonUtils.h"

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonReward.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {
namespace {

LessonUtils* instance = nullptr;
const engine::StaticStateReset reset("TB::QL::Lesson::LessonUtils", [] { instance = nullptr; });

// The arguments are taken by value so that they live in the routine through the wait.
engine::Routine CallBackAfter(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

}  // namespace

LessonUtils* LessonUtils::Instance() { return instance; }

// May be called by hand before Start calls it again. A second LessonUtils neither replaces the
// first nor connects its button.
void LessonUtils::Initialize() {
    if (!instance) instance = this;
    if (instance == this) ConnectSkipButton();
}

void LessonUtils::ConnectSkipButton() {
    if (_skipButtonConnected) return;
    // Set before the work, and set even without a button, so the callbacks are registered once per
    // object.
    _skipButtonConnected = true;
    if (skipButton) {
        skipButton->Init();
        // The controller is looked up at each tap, not kept from the time of connecting.
        skipButton->SetupOnTap([](bool isConfirm) { SkipCharacterController::Instance()->OnTapSkipCharacter(isConfirm); });
    }
    // Through the reference, so a button that goes first drops the calls.
    SkipCharacterController::Instance()->RegisterButtonSetupCallback(
        [button = skipButton](const std::string& text) {
            if (button) button->SetupText(text);
        },
        [button = skipButton](bool show) {
            if (button) button->ToggleVisual(show);
        });
}

void LessonUtils::Start() { Initialize(); }

void LessonUtils::OnDestroy() {
    KillCameraTweens();
    // The check keeps a second object, which never became the instance, from clearing the first
    // one's place.
    if (instance == this) instance = nullptr;
}

void LessonUtils::PlayShutterEffect(bool playSFX) {
    if (shutterEffect) shutterEffect->Play();
    if (playSFX) PlayGeneralSound("QL_SFX_Shutter");
}

void LessonUtils::PlayGeneralSound(const std::string& name) {
    if (soundPlayer) soundPlayer->Play(name);
}

void LessonUtils::PlayAnimal(const engine::Ref<LessonAnimalHolder>& holder, const std::string& state) {
    // A holder can be there without its animal, so both are tested.
    if (holder && holder->Animal()) holder->Animal()->PlayAnimation(state);
}

void LessonUtils::PlayCorrectFeedback(bool withAnimalVO) {
    PlayGeneralSound("Good");
    PlayAnimal(tobrikHolder, "Congratulate" + std::to_string(engine::Random::Range(1, 4)));
    PlayAnimal(nuboHolder, "Congratulate1");
    if (withAnimalVO) {
        Core::ActivitySoundManager::PlaySound(engine::Random::value() > 0.5f ? "Tobrik_Positive" : "Nubo_Positive");
    }
}

void LessonUtils::PlayWrongFeedback(bool withAnimalVO) {
    PlayGeneralSound("Negtive");
    PlayAnimal(tobrikHolder, "Confuse");
    PlayAnimal(nuboHolder, "Confuse");
    if (withAnimalVO) {
        Core::ActivitySoundManager::PlaySound(engine::Random::value() > 0.5f ? "Tobrik_Nagetive" : "Nubo_Negative");
    }
}

void LessonUtils::PlayHear() { PlayAnimal(tobrikHolder, "Hear"); }
void LessonUtils::PlayIdle() { PlayAnimal(tobrikHolder, "Idle"); }

void LessonUtils::ToggleWaiting(bool on) {
    // Goes through pointers to the two references, so both mascots get the same checks without
    // copying the references.
    for (const auto* holder : {&tobrikHolder, &nuboHolder}) {
        if (*holder && (*holder)->Animal()) (*holder)->Animal()->ToggleWaiting(on);
    }
}

// The sound is started for both kinds without waiting for the effect. The callback comes after a
// fixed delay for Middle and is handed to the reward for Big.
void LessonUtils::PlayReward(RewardFXType rewardType, std::function<void()> callback) {
    switch (rewardType) {
        case RewardFXType::Middle:
            PlayCarrayOutMiddleEffect(engine::Vector3{0, 0, 0}, 0);
            // Doesn't depend on the effect: the callback comes even when there is no middle effect
            // to play.
            StartCoroutine(CallBackAfter(MiddleRewardDelay, std::move(callback)));
            break;
        case RewardFXType::Big:
            // Without a reward to show, whoever waits on it still goes on.
            if (lessonReward) {
                lessonReward->Play(std::move(callback));
            } else if (callback) {
                callback();
            }
            break;
    }
    PlayGeneralSound("Reward");
}

void LessonUtils::PlayCarrayOutMiddleEffect(const engine::Vector3& position, float delay) {
    // The effect is created on first use and then moved and replayed, so a new call takes over the
    // same instance.
    if (!_middleRewardEffect) {
        if (!carryOutMiddleEffect) return;
        _middleRewardEffect = engine::Instantiate(carryOutMiddleEffect.get());
    }
    if (!_middleRewardEffect) return;
    _middleRewardEffect->transform()->SetPosition(position);
    _middleRewardEffect->Play(delay);
}

void LessonUtils::PlaySmokeEffectAt(const engine::Vector3& position, float delay) {
    if (!smokeEffect) return;
    // Unlike the middle effect, each call makes its own copy, so several smoke effects can run at
    // different places.
    auto* copy = engine::Instantiate(smokeEffect.get());
    if (!copy) return;
    copy->transform()->SetPosition(position);
    copy->Play(delay);
}

void LessonUtils::KillCameraTweens() {
    if (_cameraMoveTween) _cameraMoveTween.Kill();
    if (_cameraSizeTween) _cameraSizeTween.Kill();
}

// The z of `position` is a camera size, not a depth. For (2, 1, 4) the camera goes to x 2 and y 1,
// keeps its own z and changes to size 4; with z at 0 or below it takes DefaultCameraSize.
void LessonUtils::MoveCamera(const engine::Vector3& position, float duration, std::function<void()> callback,
                             tween::Ease ease) {
    // Stops the earlier move first, or two tweens would pull the camera to different targets.
    KillCameraTweens();
    if (!mainCamera) return;
    auto* cameraTransform = mainCamera->transform();
    const engine::Vector3 target{position.x, position.y, cameraTransform->position().z};
    auto move = tween::Move(cameraTransform, target, duration).SetEase(ease);
    // The callback hangs on the move alone; the size tween has the same duration and needs none of
    // its own.
    if (callback) move.OnComplete(std::move(callback));
    _cameraMoveTween = move;
    const float size = position.z > 0 ? position.z : DefaultCameraSize;
    engine::Ref<LessonUtils> self(this);
    engine::Ref<engine::Camera> camera = mainCamera;
    // Starts from the camera's present size. The references are tested on use because the camera
    // or this object may go before the tween ends.
    _cameraSizeTween = tween::To([camera] { return camera ? camera->orthographicSize() : DefaultCameraSize; },
                                 [self](float value) {
                                     if (self) self->ChangeCameraSize(value);
                                 },
                                 size, duration)
                           .SetEase(ease)
                           .SetTarget(this);
}

void LessonUtils::ShakeCamera(float duration, const engine::Vector3& strength, int vibrato, float randomness) {
    if (!mainCamera) return;
    // This tween isn't kept, so KillCameraTweens doesn't stop a shake.
    tween::ShakePosition(mainCamera->transform(), duration, strength, vibrato, randomness, false);
}

void LessonUtils::ChangeCameraSize(float size) {
    if (mainCamera) mainCamera->SetOrthographicSize(size);
}

}  // namespace TB::QL::Lesson
