#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace TB::QL::StartScene {

class CardsFallAnimaiton;

// The start scene's motion: the mascot's clips on its animator, the logo dropping in and out,
// the camera's moves and the cards the mascot throws. Lengths are in world units of the scene's
// orthographic view (5 units from its middle to its top edge); the scene is an overlay canvas,
// so the camera's height is shown by moving the stage under it the other way. Main thread only.
class StartSceneAnimationHelper : public engine::Behaviour {
public:
    static constexpr const char* IdleClip = "TobrikNubo_Idle";
    static constexpr const char* SayHiClip = "TobrikNubo_SayHi";
    static constexpr const char* ThrowClip = "TobrikNubo_Throw";
    static constexpr float FlyUpHeight = 30.0f;
    // Canvas pixels per world unit: the canvas is 1080 high, the view 10 units.
    static constexpr float UnitPixels = 108.0f;
    static constexpr float SayHiDuration = 1.5f;
    static constexpr float ThrowDuration = 0.6f;
    static constexpr float IdleDuration = 2.0f;
    static constexpr float IntroCameraHeight = 3.0f;

    // Raised as each animation starts ("TobrikNubo_SayHi started") and ends ("… ended"), for the
    // run's log.
    static engine::Event<std::string>& OnAnimation();
    // The mascot's controller: the three clips, idle first, posing the mascot's own transform.
    static void AddMascotClips(engine::Animator& animator);

    float cameraMoveDelay = 0.3f;
    float cameraMoveDuration = 1.2f;
    engine::Animator* tobrikNuboAnimator = nullptr;
    // The stage moved under the camera.
    engine::Transform* camera = nullptr;
    std::vector<engine::Transform*> cards;
    CardsFallAnimaiton* cardsFallAnimaiton = nullptr;
    engine::Transform* logo = nullptr;

    void Initialize();
    void PlayIntroAnimation(std::function<void()> callback);
    void PlayReadyAnimation();
    void PlayEnterAnimation(std::function<void()> callback) { ThrowCardsFlow(std::move(callback)); }
    void PlayHubStartAnimation(std::function<void()> callback);
    void PlayFlashEffect(std::function<void()>) {}
    void CameraMovesDown(bool withTween, float delay);
    void MoveCameraDown();
    void ToggleLogo(bool show, bool withTween);
    void ThrowCardsFlow(std::function<void()> callback);
    void TobrikNuboThrow();
    void CardsMoveUp(std::function<void()> callback);

    // The camera's height in world units.
    float CameraHeight() const { return _cameraHeight; }
    bool CardsRotating() const { return cardsRotating; }

protected:
    void Update() override;

private:
    engine::Routine ThrowCardsRoutine(std::function<void()> callback);
    void PlayMascot(const char* clip);
    void SetCameraHeight(float height);
    void MoveCamera(float height, float duration, float delay, const char* name);

    std::function<void()> introAnimationCallback;
    bool cardsRotating = false;
    float _cameraHeight = 0.0f;
    // The mascot's clip whose end is still to be reported.
    std::string _playingClip;
};

}  // namespace TB::QL::StartScene
