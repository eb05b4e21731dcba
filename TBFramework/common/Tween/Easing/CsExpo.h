#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsExpo : public CsEase {
public:
    // Ends at b + 0.999 c, not b + c: motions with it stop 0.1 % short, as the app's content expects.
    static double EaseIn(double t, double b, double c, double d) {
        return t == 0 ? b : Eased(tween::Ease::InExpo, t, b, c, d) - c * 0.001;
    }
    static double EaseOut(double t, double b, double c, double d) { return Eased(tween::Ease::OutExpo, t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return Eased(tween::Ease::InOutExpo, t, b, c, d); }
};

}  // namespace TBCommon
