#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "engine/text/EnumNames.h"

namespace tween {

// The library's ease curves, by Penner's names. Unset picks the default (OutQuad for tweens,
// Linear for sequences).
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of the Back eases.
inline constexpr float kDefaultOvershoot = 1.70158f;
// The amplitude and period of the Elastic eases (0: 0.3 for In and Out, 0.45 for InOut).
inline constexpr float kDefaultAmplitude = 1.0f;
inline constexpr float kDefaultPeriod = 0.0f;

// What an ease gives for t outside [0, 1]. Tweens clamp: 0 up to the start and exactly 1 from the
// end on. Open runs the equations on past both ends as they are written (a circle past its end has
// no value), keeping only the exact 0 at t = 0 and 1 at t = 1: the framework's easing equations.
enum class EaseRange : uint8_t { Clamped, Open };

// The one table of ease curves: the eased fraction at t, in T's precision (float and double).
// `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude (a multiple of the change:
// below 1 either way it reads as 1); `period` the Elastic period as a fraction of the duration
// (0 or less: the default). Unset evaluates as the default ease.
template <std::floating_point T>
T EvaluateEase(Ease ease, T t, T overshootOrAmplitude, T period, EaseRange range);
extern template float EvaluateEase<float>(Ease, float, float, float, EaseRange);
extern template double EvaluateEase<double>(Ease, double, double, double, EaseRange);

// A tween's eased fraction at t (clamped): 0 at t <= 0 and exactly 1 at t >= 1 for every ease.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);

// By name in content files ("OutBounce").
ENGINE_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                  OutBounce, InOutBounce)

// The enumerator's name ("OutBounce"); "Unset" for values outside the list.
const char* ToString(Ease ease);
// Reads an ease by name, ignoring case; false and Unset for an unknown name.
bool TryParseEase(std::string_view name, Ease& ease);

}  // namespace tween
