#pragma once

#include "tween/Ease.h"

namespace TBCommon {

// Base of the easing equations: f(t, b, c, d) with t the elapsed time, b the start value, c the
// change and d the duration. Each is the tween library's curve (tween::EvaluateEase), in double
// precision and open past both ends: unlike a tween, the equations do not clamp, so a time before
// the start or after the end runs the curve on as written.
class CsEase {
protected:
    static double Eased(tween::Ease ease, double t, double b, double c, double d, double overshootOrAmplitude = 0,
                        double period = 0) {
        return b + c * tween::EvaluateEase(ease, t / d, overshootOrAmplitude, period, tween::EaseRange::Open);
    }
};

}  // namespace TBCommon
