/*
 * Adds random starting points and a waiting list of clip names to the base animator, using its
 * finish hook to start the next name.
 */
#include "app/activities/SVGAnimatorAdvance.h"

#include "engine/core/Random.h"

namespace TB::QL::Core {

void SVGAnimatorAdvance::Start() {
    SVGAnimator::Start();
    if (autoStartAtRandomProgress) SetProgress(engine::Random::value());
}

void SVGAnimatorAdvance::PlayAtRandomProgress(bool reset) {
    // Play comes first because a fresh start sets progress to 0.
    Play(reset);
    SetProgress(engine::Random::value());
}

void SVGAnimatorAdvance::PlayInQueue(const std::string& animationName) {
    if (IsPlaying()) {
        _queue.push_back(animationName);
    } else {
        Play(animationName, false);
    }
}

void SVGAnimatorAdvance::PlayInQueue(int index) {
    std::shared_ptr<const SVGFramesClip> clip;
    // The queue holds names, so the index is resolved now; an invalid one is ignored without a
    // log.
    if (index >= 0 && index < static_cast<int>(clips.size()) && GetClipById(index, clip)) PlayInQueue(clip->name);
}

void SVGAnimatorAdvance::OnAnimationFinish() {
    SVGAnimator::OnAnimationFinish();
    if (_queue.empty()) return;
    const std::string next = _queue.front();
    // Removed before playing, since starting raises events whose listeners may use the queue.
    _queue.pop_front();
    Play(next, false);
}

}  // namespace TB::QL::Core
