/*
 * Drives the title artwork and the switch between two button visuals. One path scales the visuals
 * against each other and remembers which is shown, and PlayEnterAnimation later bounces that one.
 * The other path either runs the intro as a coroutine, one clip after another, or puts the pieces
 * straight into their end pose.
 */
#include "app/cards/VisualHelper.h"

#include <utility>

#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGAnimatorAdvance.h"
#include "engine/diagnostics/Debug.h"
#include "app/utils/EffectPlayer.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Cards {

void VisualHelper::Initialize() {
    for (auto* visual : {loginVisual, normalVisual})
        if (visual) visual->SetLocalScale(engine::Vector3::zero());
}

void VisualHelper::ScaleVisuals(bool startButton) {
    _isShowingStartButton = startButton;
    const auto scale = [](engine::Transform* visual, bool show) {
        if (!visual) return;
        // A visual at nothing is no button to tap: it waits inactive until it is first shown.
        if (show) visual->gameObject()->SetActive(true);
        // A switch within the half second of the last one would otherwise leave two tweens pulling
        // the same scale towards 0 and 1.
        tween::Kill(visual);
        // OutBack overshoots full size before settling, so the shown visual pops; the hidden one
        // shrinks smoothly and stays active at scale 0.
        tween::Scale(visual, show ? 1.0f : 0.0f, ButtonScaleDuration).SetEase(show ? tween::Ease::OutBack : tween::Ease::InOutQuad);
    };
    scale(normalVisual, startButton);
    scale(loginVisual, !startButton);
}

void VisualHelper::ShowStartButton() { ScaleVisuals(true); }

void VisualHelper::ShowLoginButton() { ScaleVisuals(false); }

void VisualHelper::PlayReadyEffects() {
    for (auto* effect : readyEffects)
        if (effect) effect->Play();
}

void VisualHelper::ShowReadyAnimationPose() {
    PlayReadyEffects();
    for (auto* animator : {pad, card, logo}) {
        if (!animator) continue;
        animator->Play(true);
        // Must follow Play, which starts the clip from its beginning; 1 is the clip's end.
        animator->SetProgress(1.0f);
    }
    if (light) light->Play(LightIdleClip, true);
    if (mascot) mascot->Play(MascotIdleClip, true);
}

void VisualHelper::StartAnimationFlow(std::function<void()> callback) { StartCoroutine(AnimationFlow(std::move(callback))); }

engine::Routine VisualHelper::PlayToEnd(Core::SVGAnimator* animator) {
    // A missing piece takes no time, and the next one starts at once.
    if (!animator) co_return;
    animator->Play(true);
    engine::Debug::Log(std::string(LogHeader) + ": intro " + animator->CurrentClipName());
    // The wait is the clip's length, not a signal from the animator: with a pad of 1 s and a card
    // of 2 s, the light starts after about 3 s.
    co_await engine::WaitForSeconds(animator->Duration());
}

engine::Routine VisualHelper::AnimationFlow(std::function<void()> callback) {
    co_await PlayToEnd(pad);
    co_await PlayToEnd(card);
    co_await PlayToEnd(light);
    if (light) light->Play(LightIdleClip, true);
    PlayReadyEffects();
    engine::Debug::Log(std::string(LogHeader) + ": intro ready effects");
    co_await PlayToEnd(logo);
    if (mascot) {
        mascot->Play(true);
        engine::Debug::Log(std::string(LogHeader) + ": intro " + mascot->CurrentClipName());
        // The greeting is not awaited, so the callback below runs while it is still playing, with
        // the idle clip queued behind it.
        mascot->PlayInQueue(MascotIdleClip);
    }
    if (callback) callback();
}

void VisualHelper::PlayEnterAnimation(std::function<void()> callback) {
    // Before either Show call the flag is false, which picks the login visual.
    engine::Transform* shown = _isShowingStartButton ? normalVisual : loginVisual;
    if (!shown) {
        if (callback) callback();
        return;
    }
    Utils::InteractTweener::Bounce(shown, std::move(callback));
}

}  // namespace TB::QL::Cards
