/*
 * Computes the eased fraction for a curve and a time, and maps curves to and from their names.
 * EvaluateEase settles the two end points first, then picks the equation; the bounce and elastic
 * curves lean on shared helpers. Evaluate is the clamped float entry to it. The name table is
 * indexed by the enum's value, so both lists must keep the same order.
 */
#include "tween/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/text/Utf.h"

namespace tween {
namespace {

// In T's precision; pi to more digits than a double holds, so each type gets its nearest value.
template <class T>
constexpr T kPi = T(3.14159265358979323846L);
template <class T>
constexpr T kHalfPi = kPi<T> / 2;
template <class T>
constexpr T kTwoPi = kPi<T> * 2;

template <class T>
T BounceOut(T t) {
    // Four parabolas of the same steepness, 7.5625 being 2.75 squared, each touching 1 where it
    // meets the next. The first ends at t = 1/2.75 with 7.5625 / 7.5625 = 1; the second is centred
    // on 1.5/2.75 and at its edges gives 0.25 + 0.75 = 1.
    if (t < T(1) / T(2.75)) return T(7.5625) * t * t;
    if (t < T(2) / T(2.75)) {
        t -= T(1.5) / T(2.75);
        return T(7.5625) * t * t + T(0.75);
    }
    if (t < T(2.5) / T(2.75)) {
        t -= T(2.25) / T(2.75);
        return T(7.5625) * t * t + T(0.9375);
    }
    t -= T(2.625) / T(2.75);
    return T(7.5625) * t * t + T(0.984375);
}

// An amplitude below 1 (either way) cannot reach the end value; it is raised to 1 as Penner's
// equations do. A negative one of 1 or more swings the other way first.
template <class T>
void ElasticShape(T amplitude, T& a, T& period, T& phase, T defaultPeriod) {
    // Writes the default back through the reference, because the caller divides by the period
    // afterwards.
    if (period <= 0) period = defaultPeriod;
    if (std::abs(amplitude) < 1) {
        a = 1;
        phase = period / 4;
    } else {
        a = amplitude;
        // Chosen so that a * sin(-phase * 2pi / period) is -1, which makes the curve meet its end
        // points. With amplitude 2 and period 0.3, asin(0.5) is pi/6 and the phase is 0.025. For
        // amplitude 1 this is period / 4, the value used above; a smaller one would put 1 / a
        // outside asin's domain.
        phase = period / kTwoPi<T> * std::asin(1 / a);
    }
}

constexpr const char* kNames[] = {
    "Unset",     "Linear",     "InSine",       "OutSine",   "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",    "OutExpo",    "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc",  "InElastic",    "OutElastic", "InOutElastic", "InBack", "OutBack",
    "InOutBack", "InBounce",   "OutBounce",    "InOutBounce",
};
// Catches a missing or extra name but not a swapped one; a new ease goes at the same place in both
// lists.
static_assert(std::size(kNames) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

template <std::floating_point T>
T EvaluateEase(Ease ease, T t, T s, T period, EaseRange range) {
    // The exact ends are needed because some equations miss them: InExpo at 0 would give 2^-10,
    // about 0.001, and OutExpo at 1 about 0.999.
    if (range == EaseRange::Clamped ? t <= 0 : t == 0) return 0;
    if (range == EaseRange::Clamped ? t >= 1 : t == 1) return 1;
    constexpr T kHalfPiT = kHalfPi<T>;
    constexpr T kPiT = kPi<T>;
    constexpr T kTwoPiT = kTwoPi<T>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPiT);
        case Ease::OutSine: return std::sin(t * kHalfPiT);
        case Ease::InOutSine: return T(-0.5) * (std::cos(kPiT * t) - 1);
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad:
            // The InOut curves double t and draw each half at half height. For t = 0.75 the
            // doubled time is 1.5, then 0.5 after the shift, and the result is 0.875.
            t *= 2;
            if (t < 1) return T(0.5) * t * t;
            t -= 1;
            return T(-0.5) * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return T(0.5) * t * t * t;
            t -= 2;
            return T(0.5) * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        // An even power loses the sign of t - 1, so it is subtracted from 1 where the cubic and
        // quintic add it.
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return T(0.5) * t * t * t * t;
            t -= 2;
            return T(-0.5) * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return T(0.5) * t * t * t * t * t;
            t -= 2;
            return T(0.5) * (t * t * t * t * t + 2);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return T(0.5) * std::exp2(10 * (t - 1));
            return T(0.5) * (2 - std::exp2(-10 * (t - 1)));
        // Past t = 1 in the Open range the root is of a negative number and the result is NaN;
        // OutCirc meets the same below 0.
        case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return T(-0.5) * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return T(0.5) * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            T a, phase;
            ElasticShape(s, a, period, phase, T(0.3));
            t -= 1;
            return -(a * std::exp2(10 * t) * std::sin((t - phase) * kTwoPiT / period));
        }
        case Ease::OutElastic: {
            T a, phase;
            ElasticShape(s, a, period, phase, T(0.3));
            return a * std::exp2(-10 * t) * std::sin((t - phase) * kTwoPiT / period) + 1;
        }
        case Ease::InOutElastic: {
            T a, phase;
            ElasticShape(s, a, period, phase, T(0.45));
            // Maps t to -1..1 with the halves meeting at 0, where the second gives -0.5 + 1 = 0.5.
            t = t * 2 - 1;
            if (t < 0) return T(-0.5) * (a * std::exp2(10 * t) * std::sin((t - phase) * kTwoPiT / period));
            return a * std::exp2(-10 * t) * std::sin((t - phase) * kTwoPiT / period) * T(0.5) + 1;
        }
        // Dips below 0 before rising: with s = 1.70158, t = 0.25 gives about -0.064.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the overshoot; the larger
            // factor keeps it near 10 percent for the default 1.70158.
            const T s2 = s * T(1.525);
            t *= 2;
            if (t < 1) return T(0.5) * (t * t * ((s2 + 1) * t - s2));
            t -= 2;
            return T(0.5) * (t * t * ((s2 + 1) * t + s2) + 2);
        }
        // OutBounce turned around in both time and value.
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is 0.5 * (1 - BounceOut(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
            if (t < T(0.5)) return T(0.5) * (1 - BounceOut(1 - 2 * t));
            return T(0.5) * BounceOut(2 * t - 1) + T(0.5);
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

// The body is in this source, so these two instantiations are what other sources link against.
template float EvaluateEase<float>(Ease, float, float, float, EaseRange);
template double EvaluateEase<double>(Ease, double, double, double, EaseRange);

float Evaluate(Ease ease, float t, float s, float period) { return EvaluateEase(ease, t, s, period, EaseRange::Clamped); }

const char* ToString(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unset";
}

bool TryParseEase(std::string_view name, Ease& ease) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (engine::Utf::EqualsIgnoreCaseAscii(name, kNames[i])) {
            // The table index is the enum value.
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    ease = Ease::Unset;
    return false;
}

}  // namespace tween
