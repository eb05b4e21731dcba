/*
 * Evaluates the tween library's quartic curves through CsEase::Eased; EaseIn(1, 0, 16, 2) is 16 ×
 * 0.0625 = 1.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsQuart : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InQuart, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutQuart, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutQuart, t, b, c, d); }
};

}  // namespace TBCommon
