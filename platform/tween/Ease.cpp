#include "tween/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/text/Utf.h"

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

float BounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Amplitude below 1 cannot reach the end value; it is raised to 1 as Penner's equations do.
void ElasticShape(float amplitude, float& a, float& period, float& phase, float defaultPeriod) {
    if (period <= 0.0f) period = defaultPeriod;
    if (amplitude < 1.0f) {
        a = 1.0f;
        phase = period / 4.0f;
    } else {
        a = amplitude;
        phase = period / kTwoPi * std::asin(1.0f / a);
    }
}

constexpr const char* kNames[] = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};
static_assert(std::size(kNames) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo: return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::exp2(10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::exp2(-10.0f * (t - 1.0f)));
        case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            float a, phase;
            ElasticShape(s, a, period, phase, 0.3f);
            t -= 1.0f;
            return -(a * std::exp2(10.0f * t) * std::sin((t - phase) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            float a, phase;
            ElasticShape(s, a, period, phase, 0.3f);
            return a * std::exp2(-10.0f * t) * std::sin((t - phase) * kTwoPi / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            float a, phase;
            ElasticShape(s, a, period, phase, 0.45f);
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t - phase) * kTwoPi / period));
            return a * std::exp2(-10.0f * t) * std::sin((t - phase) * kTwoPi / period) * 0.5f + 1.0f;
        }
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
            t -= 2.0f;
            return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t));
            return 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
    }
    return t;
}

const char* ToString(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unset";
}

bool TryParseEase(std::string_view name, Ease& ease) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (engine::Utf::EqualsIgnoreCaseAscii(name, kNames[i])) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    ease = Ease::Unset;
    return false;
}

}  // namespace tween
