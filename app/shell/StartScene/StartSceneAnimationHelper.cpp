/*
 * Moves the start scene by clips computed from time for the mascot, tweens for logo, camera and
 * cards, and a per-frame Update that spins the cards and watches for a clip's end. Initialize sets
 * the starting picture, PlayIntroAnimation runs from it, and Update closes the intro by calling
 * the stored callback when the greeting is over. On the way out, ThrowCardsFlow sends cards and
 * camera up, then PlayHubStartAnimation brings the camera back down.
 */
#include "app/shell/StartScene/StartSceneAnimationHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/shell/StartScene/CardsFallAnimaiton.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::StartScene {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

void Announce(const std::string& name, const char* what) { StartSceneAnimationHelper::OnAnimation().Invoke(name + " " + what); }

// The mascot stands at its place in the stage; the clips move it about that place.
void Pose(engine::GameObject& mascot, float y, float angle, float sx, float sy) {
    // y is in world units, so the greeting's first y of 8 gives -170 + 864 = 694 pixels. Position,
    // angle and scale are set together, so a new clip inherits nothing from the last.
    mascot.transform()->SetLocalPosition({-560.0f, -170.0f + y * StartSceneAnimationHelper::UnitPixels, 0.0f});
    mascot.transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    mascot.transform()->SetLocalScale({sx, sy, 1.0f});
}

}  // namespace

engine::Event<std::string>& StartSceneAnimationHelper::OnAnimation() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::StartScene::StartSceneAnimationHelper::OnAnimation", [] { event.Clear(); });
    return event;
}

void StartSceneAnimationHelper::AddMascotClips(engine::Animator& animator) {
    auto controller = std::make_shared<engine::AnimatorController>("TobrikNubo");
    controller->AddLayer("Base Layer");
    // Idle breathes.
    controller->AddState(0, IdleClip,
                         std::make_shared<engine::AnimationClip>(
                             IdleClip, IdleDuration,
                             [](engine::GameObject& target, float time) {
                                 // One full sine per IdleDuration, so the loop's end meets its
                                 // start at scale 1; at 0.5 s the scale is 1.03 by 0.97.
                                 const float s = 0.03f * std::sin(time / IdleDuration * 2.0f * Pi);
                                 Pose(target, 0.0f, 0.0f, 1.0f + s, 1.0f - s);
                             },
                             engine::WrapMode::Loop));
    // The greeting slides down from above the view, lands with a squash and waves twice.
    controller->AddState(0, SayHiClip,
                         std::make_shared<engine::AnimationClip>(SayHiClip, SayHiDuration, [](engine::GameObject& target, float time) {
                             const float slide = std::clamp(time / 0.5f, 0.0f, 1.0f);
                             // The square slows the slide towards the ground: 8 units at 0 s, 2 at
                             // 0.25 s, 0 at 0.5 s.
                             const float y = 8.0f * (1.0f - slide) * (1.0f - slide);
                             const float land = time > 0.5f && time < 0.7f ? std::sin((time - 0.5f) / 0.2f * Pi) * 0.12f : 0.0f;
                             // The 0.8 is what SayHiDuration leaves after 0.7 s, so two whole
                             // waves fit and the angle ends at 0. Another duration needs another
                             // divisor here.
                             const float wave = time > 0.7f ? 12.0f * std::sin((time - 0.7f) / 0.8f * 4.0f * Pi) : 0.0f;
                             Pose(target, y, wave, 1.0f + land, 1.0f - land);
                         }));
    // The throw leans back, then swings forward and up.
    controller->AddState(0, ThrowClip,
                         std::make_shared<engine::AnimationClip>(ThrowClip, ThrowDuration, [](engine::GameObject& target, float time) {
                             const float t = std::clamp(time / ThrowDuration, 0.0f, 1.0f);
                             // Both halves meet at 20 degrees when t is 0.4, 0.24 s into the
                             // throw; the forward swing ends at 20 - 45 = -25.
                             const float angle = t < 0.4f ? 20.0f * t / 0.4f : 20.0f - 45.0f * (t - 0.4f) / 0.6f;
                             Pose(target, 0.3f * std::sin(t * Pi), angle, 1.0f, 1.0f);
                         }));
    animator.SetRuntimeAnimatorController(std::move(controller));
}

// Assign the stage, logo and cards first, as missing ones are silently passed over. Call this
// before PlayIntroAnimation: from the default camera height of 0 its move would have no distance
// to cover.
void StartSceneAnimationHelper::Initialize() {
    ToggleLogo(false, false);
    // The intro's camera comes down from above the mascot.
    SetCameraHeight(IntroCameraHeight);
    for (auto* card : cards) card->gameObject()->SetActive(true);
}

// A clip cut short is reported as ended before its successor starts. _playingClip then names the
// clip whose end Update has to watch for, and is empty during idle.
void StartSceneAnimationHelper::PlayMascot(const char* clip) {
    if (!tobrikNuboAnimator) return;
    if (!_playingClip.empty()) Announce(_playingClip, "ended");
    tobrikNuboAnimator->Play(clip);
    Announce(clip, "started");
    // A looping clip has no end to report.
    _playingClip = clip == std::string(IdleClip) ? std::string() : clip;
}

void StartSceneAnimationHelper::PlayIntroAnimation(std::function<void()> callback) {
    introAnimationCallback = std::move(callback);
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_NuboSlideDown");
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_NuboHitBox");
    // With the default values the camera arrives after 0.3 + 1.2 = 1.5 s, just as the greeting
    // ends. Only the numbers tie the two together.
    CameraMovesDown(true, cameraMoveDelay);
    if (tobrikNuboAnimator) {
        PlayMascot(SayHiClip);
        return;
    }
    // Without a mascot the greeting's end is now.
    ToggleLogo(true, true);
    if (auto done = std::exchange(introAnimationCallback, nullptr)) done();
}

void StartSceneAnimationHelper::Update() {
    if (cardsRotating) {
        const float turn = 1080.0f * engine::Time::deltaTime();
        for (auto* card : cards) {
            const engine::Vector3 e = card->localEulerAngles();
            card->SetLocalEulerAngles({e.x, e.y, e.z + turn});
        }
    }
    if (_playingClip.empty() || !tobrikNuboAnimator) return;
    if (tobrikNuboAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) return;
    // Emptied before the PlayMascot call below, which would otherwise report the same end a second
    // time.
    const std::string finished = std::exchange(_playingClip, std::string());
    Announce(finished, "ended");
    if (finished != SayHiClip) return;
    // The callback comes after idle and the logo's drop, so that motion it starts is not replaced
    // by them.
    PlayMascot(IdleClip);
    ToggleLogo(true, true);
    if (auto done = std::exchange(introAnimationCallback, nullptr)) done();
}

void StartSceneAnimationHelper::SetCameraHeight(float height) {
    _cameraHeight = height;
    if (camera) camera->SetLocalPosition({0.0f, -height * UnitPixels, 0.0f});
}

// Keeps to one camera move at a time: the tween is tagged with this helper, so the Kill of the
// next move finds it and the two do not fight over the height.
void StartSceneAnimationHelper::MoveCamera(float height, float duration, float delay, const char* name) {
    tween::Kill(this);
    Announce(name, "started");
    const std::string ended = name;
    tween::To([this] { return _cameraHeight; }, [this](float h) { SetCameraHeight(h); }, height, duration)
        .SetEase(tween::Ease::InOutQuad)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete([ended] { Announce(ended, "ended"); });
}

void StartSceneAnimationHelper::CameraMovesDown(bool withTween, float delay) {
    if (withTween) {
        MoveCamera(0.0f, cameraMoveDuration, delay, "CameraMovesDown");
    } else {
        // A move still under way would overwrite the height set here, so it is killed first.
        tween::Kill(this);
        SetCameraHeight(0.0f);
    }
}

void StartSceneAnimationHelper::MoveCameraDown() {
    if (tobrikNuboAnimator) tobrikNuboAnimator->gameObject()->SetActive(false);
    MoveCamera(0.0f, 1.5f, 0.5f, "MoveCameraDown");
}

void StartSceneAnimationHelper::ToggleLogo(bool show, bool withTween) {
    if (!logo) return;
    // The view's top edge is at 5 units, so 7.5 (810 pixels) parks the logo above it and 2.5 (270
    // pixels) shows it.
    const engine::Vector3 target{0.0f, (show ? 2.5f : 7.5f) * UnitPixels, 0.0f};
    tween::Kill(logo);
    if (!withTween) {
        logo->SetLocalPosition(target);
        logo->SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    const std::string name = show ? "ShowLogo" : "HideLogo";
    Announce(name, "started");
    tween::LocalMove(logo, target, 0.5f).SetEase(show ? tween::Ease::OutBack : tween::Ease::InQuad).OnComplete([name] {
        Announce(name, "ended");
    });
    // The squash goes out and back in 0.1 s each after a 0.3 s delay, ending together with the 0.5
    // s move.
    tween::Scale(logo, engine::Vector3{1.1f, 0.9f, 1.0f}, 0.1f).SetEase(tween::Ease::InOutQuad).SetLoops(2, tween::LoopType::Yoyo).SetDelay(0.3f);
}

void StartSceneAnimationHelper::PlayReadyAnimation() {
    CameraMovesDown(false, 0.0f);
    PlayMascot(IdleClip);
    ToggleLogo(true, false);
}

void StartSceneAnimationHelper::TobrikNuboThrow() { PlayMascot(ThrowClip); }

void StartSceneAnimationHelper::ThrowCardsFlow(std::function<void()> callback) { StartCoroutine(ThrowCardsRoutine(std::move(callback))); }

engine::Routine StartSceneAnimationHelper::ThrowCardsRoutine(std::function<void()> callback) {
    TobrikNuboThrow();
    ToggleLogo(false, true);
    // The cards leave at 0.2 s, just before the mascot's backswing peaks at 0.24 s.
    co_await engine::WaitForSeconds(0.2f);
    CardsMoveUp(std::move(callback));
}

void StartSceneAnimationHelper::CardsMoveUp(std::function<void()> callback) {
    cardsRotating = true;
    Announce("CardsMoveUp", "started");
    // The cards' tweens share one callback: the first to finish empties it and calls it, and the
    // others find it empty and return.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    for (auto* card : cards) {
        card->gameObject()->SetActive(true);
        tween::LocalMoveY(card, card->localPosition().y + FlyUpHeight * UnitPixels, 1.7f).SetEase(tween::Ease::Linear).OnComplete([once] {
            if (!*once) return;
            Announce("CardsMoveUp", "ended");
            std::exchange(*once, nullptr)();
        });
    }
    MoveCamera(23.0f, 1.5f, 0.0f, "CameraMovesUp");
    // Without cards no tween would complete, so the callback is run here.
    if (cards.empty() && *once) std::exchange(*once, nullptr)();
}

// Ends the spin that CardsMoveUp switched on. The callback does not wait for the camera: without
// falling cards it runs before the descent even starts.
void StartSceneAnimationHelper::PlayHubStartAnimation(std::function<void()> callback) {
    cardsRotating = false;
    if (cardsFallAnimaiton) {
        cardsFallAnimaiton->Play(FlyUpHeight, -10.0f, std::move(callback));
    } else if (callback) {
        callback();
    }
    MoveCameraDown();
}

}  // namespace TB::QL::StartScene
