#pragma once

#include <cmath>

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

// Amplitude a and period p; 0 picks the defaults (amplitude c, period 0.3 d, or 0.45 d in-out).
class CsElastic : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d, double a, double p) {
        if (t == 0) return b;
        t /= d;
        if (t == 1) return b + c;
        if (p == 0) p = d * 0.3;
        const double s = Phase(c, a, p);
        t -= 1;
        return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * TWO_PI / p)) + b;
    }
    static double EaseOut(double t, double b, double c, double d, double a, double p) {
        if (t == 0) return b;
        t /= d;
        if (t == 1) return b + c;
        if (p == 0) p = d * 0.3;
        const double s = Phase(c, a, p);
        return a * std::pow(2, -10 * t) * std::sin((t * d - s) * TWO_PI / p) + c + b;
    }
    static double EaseInOut(double t, double b, double c, double d, double a, double p) {
        if (t == 0) return b;
        t /= d / 2;
        if (t == 2) return b + c;
        if (p == 0) p = d * (0.3 * 1.5);
        const double s = Phase(c, a, p);
        t -= 1;
        if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * TWO_PI / p)) + b;
        return a * std::pow(2, -10 * t) * std::sin((t * d - s) * TWO_PI / p) * 0.5 + c + b;
    }
    static double EaseIn(double t, double b, double c, double d) { return EaseIn(t, b, c, d, 0, 0); }
    static double EaseOut(double t, double b, double c, double d) { return EaseOut(t, b, c, d, 0, 0); }
    static double EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, 0, 0); }

private:
    // Settles the amplitude (in place) and answers the phase.
    static double Phase(double c, double& a, double p) {
        if (a == 0 || a < std::abs(c)) {
            a = c;
            return p / 4;
        }
        return p / TWO_PI * std::asin(c / a);
    }
};

}  // namespace TBCommon
