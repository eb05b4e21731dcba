/*
 * Evaluates the tween library's cubic curves through CsEase::Eased; EaseIn(1, 0, 8, 2) is 8 times
 * 0.5 cubed, which gives 1.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsCubic : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InCubic, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutCubic, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutCubic, t, b, c, d); }
};

}  // namespace TBCommon
