/*
 * Evaluates the tween library's sine curves through CsEase::Eased; at half the duration EaseIn has
 * covered about 29 % of the change and EaseInOut exactly half.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsSine : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return Eased(tween::Ease::InSine, t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutSine, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutSine, t, b, c, d); }
};

}  // namespace TBCommon
