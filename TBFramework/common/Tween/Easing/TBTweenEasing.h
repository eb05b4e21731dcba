#pragma once

#include "TBFramework/common/Tween/Easing/TBTweenEaseType.h"

namespace TBCommon {

// Maps an ease type to its equation.
class TBTweenEasing {
public:
    // Evaluated in double precision; a number outside 0 to 36 answers 0. The tween engine asks
    // in normalised form (t = progress, b = 0, c = 1, d = 1) for its interpolation factor.
    static float GetEasingFactor(TBTweenEaseType easeType, float t, float b, float c, float d);
};

}  // namespace TBCommon
