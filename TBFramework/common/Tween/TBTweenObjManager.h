#pragma once

#include <vector>

#include "TBFramework/common/Tween/TBTweenMotionParams.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace TBCommon {

class TBTweenMotion;

// The motion queue of one target: at most one per object, attached by the first motion asked
// for and kept. Motions run one after another, first in first out; the head record stays in the
// queue while its motion runs. Main thread only.
class TBTweenObjManager : public engine::Component {
public:
    bool IsRunning() const { return isRunning; }
    int QueuedCount() const { return static_cast<int>(tweenMotionStack.size()); }

    // Appends the record and runs the queue.
    void RunMotion(const TBTweenMotionParams& params);
    // Stops the running motion and drops it; the next queued motion starts at once.
    void StopCurrent(bool fireOnFinishedEvent);
    // Stops the running motion and empties the queue.
    void StopAll(bool fireOnFinishedEvent);

private:
    void RunQueue();
    // Halts the running motion; the head record stays queued.
    void Stop(bool fireOnFinishedEvent);
    void OnMotionFinished(const TBTweenMotionParams& params, TBTweenMotion* runner);

    std::vector<TBTweenMotionParams> tweenMotionStack;
    bool isRunning = false;
    engine::Ref<TBTweenMotion> _runner;
};

}  // namespace TBCommon
