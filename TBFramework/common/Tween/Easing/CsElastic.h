#pragma once

#include <cmath>

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

// Amplitude a (in the value's units) and period p (in the time's); 0 picks the defaults (amplitude
// c, period 0.3 d, or 0.45 d in-out). An amplitude below the change cannot reach the end value and
// reads as the change.
class CsElastic : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d, double a, double p) {
        return Eased(tween::Ease::InElastic, t, b, c, d, Amplitude(a, c), p / d);
    }
    static double EaseOut(double t, double b, double c, double d, double a, double p) {
        return Eased(tween::Ease::OutElastic, t, b, c, d, Amplitude(a, c), p / d);
    }
    static double EaseInOut(double t, double b, double c, double d, double a, double p) {
        return Eased(tween::Ease::InOutElastic, t, b, c, d, Amplitude(a, c), p / d);
    }
    static double EaseIn(double t, double b, double c, double d) { return EaseIn(t, b, c, d, 0, 0); }
    static double EaseOut(double t, double b, double c, double d) { return EaseOut(t, b, c, d, 0, 0); }
    static double EaseInOut(double t, double b, double c, double d) { return EaseInOut(t, b, c, d, 0, 0); }

private:
    // The curve's amplitude is a multiple of the change (1 for the default).
    static double Amplitude(double a, double c) { return a == 0 || a < std::abs(c) ? 1 : a / c; }
};

}  // namespace TBCommon
