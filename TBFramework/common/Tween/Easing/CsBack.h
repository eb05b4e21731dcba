#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

// Overshoots by s (1.70158 unless given) before settling.
class CsBack : public CsEase {
public:
    static constexpr double DefaultOvershoot = 1.70158;

    static double EaseIn(double t, double b, double c, double d, double s) {
        t /= d;
        return c * t * t * ((s + 1) * t - s) + b;
    }
    static double EaseOut(double t, double b, double c, double d, double s) {
        t = t / d - 1;
        return c * (t * t * ((s + 1) * t + s) + 1) + b;
    }
    static double EaseInOut(double t, double b, double c, double d, double s) {
        s *= 1.525;
        t /= d / 2;
        if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
        t -= 2;
        return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
    }
    static double EaseIn(double t, double b, double c, double d) { return EaseIn(t, b, c, d, DefaultOvershoot); }
    static double EaseOut(double t, double b, double c, double d) { return EaseOut(t, b, c, d, DefaultOvershoot); }
    static double EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, DefaultOvershoot); }
};

}  // namespace TBCommon
