/*
 * Evaluates the tween library's bounce curves through CsEase::Eased; d must not be zero, because
 * the elapsed time is divided by it.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsBounce : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InBounce, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutBounce, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutBounce, t, b, c, d); }
};

}  // namespace TBCommon
