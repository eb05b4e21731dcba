/*
 * Chains clips through the animator's finish events: Idle plays the loop and sets a timer for the
 * random clip, and that clip's end calls Idle again. Without a random clip the loop simply stays
 * on.
 */
#include "app/lesson/mascots/IdleSVGAnimator.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"

namespace TB::QL::Lesson {

void IdleSVGAnimator::Start() {
    if (!animator) return;
    animator->AddListener(engine::Bind(this, &IdleSVGAnimator::OnAnimatorEvent));
    Idle();
}

void IdleSVGAnimator::Idle() {
    if (!animator) return;
    if (!loopAnimation.empty()) animator->Play(loopAnimation, true);
    if (randomAnimation.empty()) return;
    // One timer at a time, so two random clips are never pending together.
    DelayInvoker::CancelInvoke(_random);
    _random = DelayInvoker::Invoke(this, engine::Random::Range(3.0f, 6.0f), [this] {
        if (animator) animator->Play(randomAnimation, true);
    });
}

void IdleSVGAnimator::OnAnimatorEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& clip) {
    if (playEvent != Core::SVGAnimator::PlayEvent::PlayFinish || !animator) return;
    // Clips are told apart by name alone, and the empty checks keep an unset name from matching.
    if (!randomAnimation.empty() && clip == randomAnimation) Idle();
    else if (!clickAnimation.empty() && clip == clickAnimation && !clickRandomAnimation.empty()) animator->Play(clickRandomAnimation, true);
}

void IdleSVGAnimator::PlayClickAnimation() {
    if (animator && !clickAnimation.empty()) animator->Play(clickAnimation, true);
}

void IdleSVGAnimator::OnDestroy() {
    DelayInvoker::CancelInvoke(_random);
    if (animator) animator->RemoveListener(engine::Bind(this, &IdleSVGAnimator::OnAnimatorEvent));
}

}  // namespace TB::QL::Lesson
