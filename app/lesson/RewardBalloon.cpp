/*
 * Drives one balloon through its flight and burst. Both flight methods first give the callbacks to
 * FlyUpItem, then hook the animator, then start the motion through RewardFlight. The burst plays a
 * clip, and the animator's finish event ends the flight.
 */
#include "app/lesson/RewardBalloon.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/lesson/RewardFlight.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void RewardBalloon::LookUpAnimator() {
    // An authored animator is kept; the search includes inactive children. Calling this for each
    // flight still adds the listener only once.
    if (!animator) animator = GetComponentInChildren<Core::SVGAnimator>(true);
    if (animator && !_listening) {
        animator->AddListener(engine::Bind(this, &RewardBalloon::OnAnimatorEvent));
        _listening = true;
    }
}

void RewardBalloon::FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) {
    FlyUpItem::FlyUp(delay, std::move(finish), std::move(explode));
    LookUpAnimator();
    RewardFlight::Rise(this, delay, 1.0f);
}

void RewardBalloon::FlyToFloat(float delay, FinishCallback finish, ExplodeCallback explode) {
    FlyUpItem::FlyToFloat(delay, std::move(finish), std::move(explode));
    LookUpAnimator();
    RewardFlight::Float(this, delay);
}

void RewardBalloon::PlayExplodeEffect() {
    if (effect) effect->Play();
    bool played = false;
    if (animator) {
        std::shared_ptr<const Core::SVGFramesClip> clip;
        // played stays false when there is no animator, the clip is not found or Play refuses it,
        // and each case leads to hiding the renderers.
        if (animator->GetClipByName(ExplodeClip, clip) && clip) played = animator->Play(ExplodeClip, true);
    }
    if (!played) {
        // Nothing shows the burst: the balloon goes from view.
        for (auto* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(false);
    }
    Common::GeneralSoundPlayer::PlaySound(ExplodeSound);
}

void RewardBalloon::OnAnimatorEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& /*clip*/) {
    // The clip name is not compared, so the end of whichever clip was playing counts.
    if (playEvent == Core::SVGAnimator::PlayEvent::PlayFinish) FlyFinished();
}

void RewardBalloon::OnDestroy() {
    if (animator && _listening) animator->RemoveListener(engine::Bind(this, &RewardBalloon::OnAnimatorEvent));
    FlyUpItem::OnDestroy();
}

}  // namespace TB::QL::Lesson
