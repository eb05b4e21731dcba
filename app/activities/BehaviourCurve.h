#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"

namespace TB::QL::Core {

// The run of a curve-driven behaviour: it lasts the time of the curve's last key (for ever when
// the curve repeats after it). From the frame after the start, each frame adds the scaled time
// step and applies the curve's value there; at the end `done` runs (inside the start when the
// last key lies at 0).
class BehaviourCurve {
public:
    static float RunTime(const engine::AnimationCurve& curve);
    static engine::Routine Run(engine::AnimationCurve curve, std::function<void(float)> apply, std::function<void()> done);
};

}  // namespace TB::QL::Core
