#pragma once

#include <cmath>

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsCirc : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) {
        t /= d;
        return -c * (std::sqrt(1 - t * t) - 1) + b;
    }
    static double EaseOut(double t, double b, double c, double d) {
        t = t / d - 1;
        return c * std::sqrt(1 - t * t) + b;
    }
    static double EaseInOut(double t, double b, double c, double d) {
        t /= d / 2;
        if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
        t -= 2;
        return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
    }
};

}  // namespace TBCommon
