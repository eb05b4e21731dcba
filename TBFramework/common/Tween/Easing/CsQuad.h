/*
 * Evaluates the tween library's quadratic curves through CsEase::Eased; EaseIn(1, 10, 8, 2) is 10
 * + 8 × 0.25 = 12.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsQuad : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InQuad, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutQuad, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutQuad, t, b, c, d); }
};

}  // namespace TBCommon
