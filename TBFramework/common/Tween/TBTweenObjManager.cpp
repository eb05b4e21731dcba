/*
 * Plays the queued motions of one object one at a time. RunMotion appends a record, and RunQueue
 * starts a runner component for the head unless one is running. When the runner completes,
 * OnMotionFinished drops the record, fires its callback, destroys the runner and calls RunQueue
 * for the next. The isRunning flag is what keeps two motions from playing at once.
 */
#include "TBFramework/common/Tween/TBTweenObjManager.h"

#include <algorithm>

#include "TBFramework/common/Tween/TBTweenMotion.h"
#include "engine/core/GameObject.h"

namespace TBCommon {

void TBTweenObjManager::RunMotion(const TBTweenMotionParams& params) {
    tweenMotionStack.push_back(params);
    RunQueue();
}

void TBTweenObjManager::RunQueue() {
    if (tweenMotionStack.empty() || isRunning) return;
    const TBTweenMotionParams head = tweenMotionStack.front();
    TBTweenMotion* runner = nullptr;
    switch (head.motionType) {
        case TBTweenMotionType::MOVE: runner = gameObject()->AddComponent<TBTweenMoveMotion>(); break;
        case TBTweenMotionType::SCALE: runner = gameObject()->AddComponent<TBTweenScaleMotion>(); break;
        case TBTweenMotionType::ROTATE: runner = gameObject()->AddComponent<TBTweenRotateMotion>(); break;
        case TBTweenMotionType::SHAKE: runner = gameObject()->AddComponent<TBTweenShakeMotion>(); break;
        case TBTweenMotionType::NONE: break;
    }
    _runner = runner;
    // The runner's first step runs inside Run; no motion completes in its first step.
    if (runner) {
        runner->Run(head, [this](const TBTweenMotionParams& params, TBTweenMotion* finished) {
            OnMotionFinished(params, finished);
        });
    }
    isRunning = true;
}

void TBTweenObjManager::OnMotionFinished(const TBTweenMotionParams& params, TBTweenMotion* runner) {
    // Cleared before the callback, so a motion queued from there starts at once; the RunQueue at
    // the end then finds the queue running and returns.
    isRunning = false;
    const auto it = std::find(tweenMotionStack.begin(), tweenMotionStack.end(), params);
    if (it != tweenMotionStack.end()) {
        // Copied out, because erase destroys the record that holds it.
        const auto callback = it->onMotionFinished;
        tweenMotionStack.erase(it);
        if (callback) callback();
    }
    // The callback may already have started a new runner, whose reference must stay.
    if (_runner == runner) _runner = nullptr;
    engine::Destroy(runner);
    RunQueue();
}

void TBTweenObjManager::Stop(bool fireOnFinishedEvent) {
    if (tweenMotionStack.empty()) return;
    TBTweenMotion* runner = _runner.get();
    if (runner) runner->Stop();
    if (fireOnFinishedEvent && tweenMotionStack.front().onMotionFinished) tweenMotionStack.front().onMotionFinished();
    if (runner) engine::Destroy(runner);
    _runner = nullptr;
    isRunning = false;
}

void TBTweenObjManager::StopCurrent(bool fireOnFinishedEvent) {
    if (tweenMotionStack.empty()) return;
    // Stop clears isRunning, without which the RunQueue below would do nothing.
    Stop(fireOnFinishedEvent);
    if (!tweenMotionStack.empty()) tweenMotionStack.erase(tweenMotionStack.begin());
    RunQueue();
}

void TBTweenObjManager::StopAll(bool fireOnFinishedEvent) {
    // Has to come before the clear: on an empty queue Stop returns early and would leave the
    // runner playing.
    Stop(fireOnFinishedEvent);
    tweenMotionStack.clear();
}

}  // namespace TBCommon
