#pragma once

namespace TBCommon {

// Base of the easing equations: f(t, b, c, d) with t the elapsed time, b the start value, c the
// change and d the duration.
class CsEase {
public:
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr double HALF_PI = 1.5707963267948966;
};

}  // namespace TBCommon
