/*
 * Maps elapsed time to a value on the tween library's back curves, handing s on as the overshoot.
 * The overloads without s forward to those with it, so both forms share one calculation.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

// Overshoots by s (1.70158 unless given) before settling.
class CsBack : public CsEase {
public:
    static constexpr double DefaultOvershoot = 1.70158;

    // The overshoot comes at the start here: the value first moves away from b + c, while EaseOut
    // runs past it near the end.
    static double EaseIn(double t, double b, double c, double d, double s) {
        return Eased(tween::Ease::InBack, t, b, c, d, s);
    }
    static double EaseOut(double t, double b, double c, double d, double s) {
        return Eased(tween::Ease::OutBack, t, b, c, d, s);
    }
    static double EaseInOut(double t, double b, double c, double d, double s) {
        return Eased(tween::Ease::InOutBack, t, b, c, d, s);
    }
    static double EaseIn(double t, double b, double c, double d) { return EaseIn(t, b, c, d, DefaultOvershoot); }
    static double EaseOut(double t, double b, double c, double d) { return EaseOut(t, b, c, d, DefaultOvershoot); }
    static double EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, DefaultOvershoot); }
};

}  // namespace TBCommon
