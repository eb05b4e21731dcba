#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace TB::QL::StartScene {

// The start scene's intro: the mascot greets (its clip's length), then the logo drops in. The
// mascot's clips and the card rain are scene content still to come; their timings stay.
class StartSceneAnimationHelper : public engine::Behaviour {
public:
    static constexpr const char* TobrikNuboIdle = "TobrikNubo_Idle";
    static constexpr const char* TobrikNuboSayHi = "TobrikNubo_SayHi";
    static constexpr const char* TobrikNuboThrow = "TobrikNubo_Throw";
    // The greeting clip's length.
    float sayHiDuration = 1.5f;

    engine::Transform* logo = nullptr;

    void Initialize();
    void PlayIntroAnimation(std::function<void()> callback);
    void PlayReadyAnimation();
    void ToggleLogo(bool show, bool withTween);

private:
    engine::Routine IntroRoutine();

    std::function<void()> _introAnimationCallback;
};

}  // namespace TB::QL::StartScene
