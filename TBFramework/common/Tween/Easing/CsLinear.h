/*
 * Interpolates at constant speed, with every eased name forwarding to EaseNone, so in, out and
 * in-out give equal results; EaseNone(1, 10, 20, 4) is 10 + 20 × 0.25 = 15.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsLinear : public CsEase {
public:
    static double EaseNone(double t, double b, double c, double d) { return Eased(tween::Ease::Linear, t, b, c, d); }
    static double EaseIn(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return EaseNone(t, b, c, d); }
};

}  // namespace TBCommon
