#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TBFramework/common/SoundPlayer.h"
#include "app/core/AreaLink.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonReward.h"
#include "app/lesson/LessonShutterEffect.h"
#include "app/lesson/UISkipButton.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/shell/Transition/DarkMask.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"
#include "tween/TweenHandle.h"

namespace TB::QL::Lesson {

class LessonTobrik;

// The per-scene hub of the services lesson activities share: backgrounds, the two mascots'
// feedback, rewards, the general sound player, the dark mask, camera moves and shakes, and
// effects at a point. Reached through Instance(): the first one started (or initialised) in a
// scene. Main thread only.
class LessonUtils : public engine::Behaviour {
public:
    enum class RewardFXType { Big = 0, Middle = 1 };
    static constexpr float MiddleRewardDelay = 0.6f;
    static constexpr float DefaultCameraSize = 5.0f;

    engine::Ref<LessonBackgroundLoader> backgroundLoader;
    engine::Ref<LessonAnimalHolder> tobrikHolder;
    engine::Ref<LessonAnimalHolder> nuboHolder;
    engine::Ref<LessonReward> lessonReward;
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    engine::Ref<LessonTeachingBoard> teachingBoard;
    engine::Ref<Common::DarkMask> darkMask;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Utils::EffectPlayer> smokeEffect;
    engine::Ref<Utils::EffectPlayer> carryOutMiddleEffect;
    // The photo shutter; may be empty.
    engine::Ref<LessonShutterEffect> shutterEffect;
    // Connected to the skip controller when the utilities start.
    engine::Ref<UISkipButton> skipButton;

    // The running sector's mascots, handed over by the sector.
    std::vector<LessonTobrik*> TobriksInLessonSector;
    std::vector<LessonAnimal*> NubosInLessonSector;

    static LessonUtils* Instance();

    LessonBackgroundLoader* BackgroundLoader() const { return backgroundLoader.get(); }
    LessonAnimalHolder* TobrikHolder() const { return tobrikHolder.get(); }
    LessonAnimalHolder* NuboHolder() const { return nuboHolder.get(); }
    TBCommon::SoundPlayer* GeneralSoundPlayer() const { return soundPlayer.get(); }
    Common::DarkMask* Mask() const { return darkMask.get(); }
    LessonTeachingBoard* TeachingBoard() const { return teachingBoard.get(); }
    engine::Camera* MainCamera() const { return mainCamera.get(); }

    void Initialize();

    void PlayCorrectFeedback(bool withAnimalVO);
    void PlayWrongFeedback(bool withAnimalVO);
    void PlayHear();
    void PlayIdle();
    void ToggleWaiting(bool on);
    // Calls back 0.6 s later for both kinds; another value plays only the sound.
    void PlayReward(RewardFXType rewardType, std::function<void()> callback);
    void PlayCarrayOutMiddleEffect(const engine::Vector3& position, float delay);
    void PlaySmokeEffectAt(const engine::Vector3& position, float delay);
    // To (x, y), zoomed to size z (5 when z is not above 0). A later move kills this one and
    // its callback; without a main camera nothing happens and no callback comes.
    void MoveCamera(const engine::Vector3& position, float duration, std::function<void()> callback, tween::Ease ease);
    void ShakeCamera(float duration, const engine::Vector3& strength, int vibrato, float randomness);
    void ChangeCameraSize(float size);
    // The shutter's flash when one is set; with `playSFX` the shutter's click too.
    void PlayShutterEffect(bool playSFX);

    ENGINE_FIELDS(backgroundLoader, tobrikHolder, nuboHolder, lessonReward, soundPlayer, teachingBoard, darkMask, mainCamera,
                  smokeEffect, carryOutMiddleEffect, skipButton, shutterEffect)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayGeneralSound(const std::string& name);
    void PlayAnimal(const engine::Ref<LessonAnimalHolder>& holder, const std::string& state);
    void KillCameraTweens();
    void ConnectSkipButton();

    tween::TweenHandle _cameraSizeTween;
    tween::TweenHandle _cameraMoveTween;
    engine::Ref<Utils::EffectPlayer> _middleRewardEffect;
    bool _skipButtonConnected = false;
};

}  // namespace TB::QL::Lesson
