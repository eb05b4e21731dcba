#pragma once

#include <cstdint>
#include <string_view>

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

// The eased fraction at t in [0, 1]: 0 at t <= 0 and exactly 1 at t >= 1 for every ease.
// `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude; `period` the Elastic
// period. Unset evaluates as the default ease.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);

// The enumerator's name ("OutBounce"); "Unset" for values outside the list.
const char* ToString(Ease ease);
// Reads an ease by name, ignoring case; false and Unset for an unknown name.
bool TryParseEase(std::string_view name, Ease& ease);

}  // namespace tween
