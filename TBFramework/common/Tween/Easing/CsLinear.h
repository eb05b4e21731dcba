#pragma once

#include "TBFramework/common/Tween/Easing/CsEase.h"

namespace TBCommon {

class CsLinear : public CsEase {
public:
    static double EaseNone(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseIn(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseOut(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseInOut(double t, double b, double c, double d) { return c * t / d + b; }
};

}  // namespace TBCommon
