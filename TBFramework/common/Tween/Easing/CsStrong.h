/*
 * Forwards each call to CsQuint with its arguments unchanged, so EaseIn(1, 0, 32, 2) gives 1 here
 * as well.
 */
#pragma once

#include "TBFramework/common/Tween/Easing/CsQuint.h"

namespace TBCommon {

// The quintic curves under another name.
class CsStrong : public CsEase {
public:
    static double EaseIn(double t, double b, double c, double d) { return CsQuint::EaseIn(t, b, c, d); }
    static double EaseOut(double t, double b, double c, double d) { return CsQuint::EaseOut(t, b, c, d); }
    static double EaseInOut(double t, double b, double c, double d) { return CsQuint::EaseInOut(t, b, c, d); }
};

}  // namespace TBCommon
