/*
 * Turns an ease number into one call of an easing equation. The numeric value of the ease type is
 * used directly as a position in one table of function pointers, so the order of the table has to
 * follow the enum: moving an entry changes the curve of existing motions without a compile error.
 */
#include "TBFramework/common/Tween/Easing/TBTweenEasing.h"

#include <iterator>

#include "TBFramework/common/Tween/Easing/CsBack.h"
#include "TBFramework/common/Tween/Easing/CsBounce.h"
#include "TBFramework/common/Tween/Easing/CsCirc.h"
#include "TBFramework/common/Tween/Easing/CsCubic.h"
#include "TBFramework/common/Tween/Easing/CsElastic.h"
#include "TBFramework/common/Tween/Easing/CsExpo.h"
#include "TBFramework/common/Tween/Easing/CsLinear.h"
#include "TBFramework/common/Tween/Easing/CsQuad.h"
#include "TBFramework/common/Tween/Easing/CsQuart.h"
#include "TBFramework/common/Tween/Easing/CsQuint.h"
#include "TBFramework/common/Tween/Easing/CsSine.h"
#include "TBFramework/common/Tween/Easing/CsStrong.h"

namespace TBCommon {
namespace {

using Equation = double (*)(double, double, double, double);

// By ease number.
constexpr Equation Equations[] = {
    &CsLinear::EaseNone,  &CsLinear::EaseIn,  &CsLinear::EaseOut,  &CsLinear::EaseInOut,
    &CsBounce::EaseIn,    &CsBounce::EaseOut, &CsBounce::EaseInOut,
    &CsBack::EaseIn,      &CsBack::EaseOut,   &CsBack::EaseInOut,
    &CsCirc::EaseIn,      &CsCirc::EaseOut,   &CsCirc::EaseInOut,
    &CsCubic::EaseIn,     &CsCubic::EaseOut,  &CsCubic::EaseInOut,
    &CsElastic::EaseIn,   &CsElastic::EaseOut, &CsElastic::EaseInOut,
    &CsExpo::EaseIn,      &CsExpo::EaseOut,   &CsExpo::EaseInOut,
    &CsQuad::EaseIn,      &CsQuad::EaseOut,   &CsQuad::EaseInOut,
    &CsQuart::EaseIn,     &CsQuart::EaseOut,  &CsQuart::EaseInOut,
    &CsQuint::EaseIn,     &CsQuint::EaseOut,  &CsQuint::EaseInOut,
    &CsSine::EaseIn,      &CsSine::EaseOut,   &CsSine::EaseInOut,
    &CsStrong::EaseIn,    &CsStrong::EaseOut, &CsStrong::EaseInOut,
};
// Four linear entries plus eleven families of three: 4 + 11 * 3 = 37. This catches a missing or
// extra entry, but not two swapped ones.
static_assert(std::size(Equations) == 37);

}  // namespace

float TBTweenEasing::GetEasingFactor(TBTweenEaseType easeType, float t, float b, float c, float d) {
    const auto index = static_cast<int32_t>(easeType);
    // With a factor of 0, start + (target - start) * 0 stays at start, so an eased motion with an
    // unknown number holds its start value, yet still runs its duration and completes.
    if (index < 0 || index >= static_cast<int32_t>(std::size(Equations))) return 0.0f;
    return static_cast<float>(Equations[index](t, b, c, d));
}

}  // namespace TBCommon
