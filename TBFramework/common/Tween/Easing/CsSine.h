#pragma once

#include <cmath>

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsSine : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return -c * std::cos(t / d * HALF_PI) + c + b; }
    static double EaseOut(double t, double b, double c, double d) { return c * std::sin(t / d * HALF_PI) + b; }
    static double EaseInOut(double t, double b, double c, double d) {
        return -c / 2 * (std::cos(2 * HALF_PI * t / d) - 1) + b;
    }
};

}  // namespace TBCommon
