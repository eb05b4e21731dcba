#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsQuad : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) {
        t /= d;
        return c * t * t + b;
    }
    static double EaseOut(double t, double b, double c, double d) {
        t /= d;
        return -c * t * (t - 2) + b;
    }
    static double EaseInOut(double t, double b, double c, double d) {
        t /= d / 2;
        if (t < 1) return c / 2 * t * t + b;
        t -= 1;
        return -c / 2 * (t * (t - 2) - 1) + b;
    }
};

}  // namespace TBCommon
