/*
 * Feeds a curve's value to a callback once a frame until its run time is over; a repeating curve
 * has an infinite one, so its done callback is never called.
 */
#include "app/activities/BehaviourCurve.h"

#include <limits>

#include "engine/core/Time.h"

namespace TB::QL::Core {

float BehaviourCurve::RunTime(const engine::AnimationCurve& curve) {
    return curve.repeats() ? std::numeric_limits<float>::infinity() : curve.lastTime();
}

engine::Routine BehaviourCurve::Run(engine::AnimationCurve curve, std::function<void(float)> apply,
                                    std::function<void()> done) {
    const float runTime = RunTime(curve);
    float elapsed = 0.0f;
    while (elapsed < runTime) {
        // The first value applied is thus one frame in, and the last may lie past the end: with a
        // run time of 1, a step from 0.99 to 1.01 evaluates at 1.01. A run time of 0 goes straight
        // to done.
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        apply(curve.Evaluate(elapsed));
    }
    if (done) done();
}

}  // namespace TB::QL::Core
