/*
 * Evaluates the tween library's quintic curves through CsEase::Eased; EaseIn(1, 0, 32, 2) is 32 ×
 * 0.03125 = 1. CsStrong forwards here, so changes reach it too.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsQuint : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InQuint, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutQuint, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutQuint, t, b, c, d); }
};

}  // namespace TBCommon
