#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsQuart : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) {
        t /= d;
        return c * t * t * t * t + b;
    }
    static double EaseOut(double t, double b, double c, double d) {
        t = t / d - 1;
        return -c * (t * t * t * t - 1) + b;
    }
    static double EaseInOut(double t, double b, double c, double d) {
        t /= d / 2;
        if (t < 1) return c / 2 * t * t * t * t + b;
        t -= 2;
        return -c / 2 * (t * t * t * t - 2) + b;
    }
};

}  // namespace TBCommon
