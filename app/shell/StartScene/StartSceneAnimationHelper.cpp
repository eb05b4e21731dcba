#include "app/shell/StartScene/StartSceneAnimationHelper.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::StartScene {

void StartSceneAnimationHelper::Initialize() { ToggleLogo(false, false); }

void StartSceneAnimationHelper::PlayIntroAnimation(std::function<void()> callback) {
    _introAnimationCallback = std::move(callback);
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_NuboSlideDown");
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_NuboHitBox");
    StartCoroutine(IntroRoutine());
}

engine::Routine StartSceneAnimationHelper::IntroRoutine() {
    co_await engine::WaitForSeconds(sayHiDuration);
    ToggleLogo(true, true);
    auto callback = std::move(_introAnimationCallback);
    _introAnimationCallback = nullptr;
    if (callback) callback();
}

void StartSceneAnimationHelper::PlayReadyAnimation() { ToggleLogo(true, false); }

void StartSceneAnimationHelper::ToggleLogo(bool show, bool) {
    if (logo) logo->gameObject()->SetActive(show);
}

}  // namespace TB::QL::StartScene
