#pragma once

#include <cmath>

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsExpo : public CsEase {
public:
    // Ends at b + 0.999 c, not b + c: motions with it stop 0.1 % short, as the app's content expects.
    static double EaseIn(double t, double b, double c, double d) {
        return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b - c * 0.001;
    }
    static double EaseOut(double t, double b, double c, double d) {
        return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
    }
    static double EaseInOut(double t, double b, double c, double d) {
        if (t == 0) return b;
        if (t == d) return b + c;
        t /= d / 2;
        if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
        t -= 1;
        return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
    }
};

}  // namespace TBCommon
