#pragma once

#include <deque>
#include <string>

#include "app/activities/SVGAnimator.h"

namespace TB::QL::Core {

// An animator that can start at a random progress and queue clips: a queued name waits for the
// playing clip to finish (Once or PingPangOnce), then plays without reset. A looping clip never
// releases the queue, and Stop does not clear it. Main thread only.
class SVGAnimatorAdvance : public SVGAnimator {
public:
    bool autoStartAtRandomProgress = false;

    void PlayAtRandomProgress(bool reset);
    void PlayInQueue(const std::string& animationName);
    void PlayInQueue(int index);
    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    void Start() override;
    void OnAnimationFinish() override;

private:
    std::deque<std::string> _queue;

    ENGINE_DERIVED_FIELDS(SVGAnimator, autoStartAtRandomProgress)
};

}  // namespace TB::QL::Core
