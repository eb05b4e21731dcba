/*
 * Evaluates the tween library's circular curves through CsEase::Eased; at half the duration
 * EaseOut has already covered about 87 % of the change.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsCirc : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InCirc, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutCirc, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutCirc, t, b, c, d); }
};

}  // namespace TBCommon
