/*
 * Builds keyframe curves and samples them at a time. The constructor and the factory functions add
 * their keys through AddKey, which keeps the list in rising time order with no two keys at one
 * time. Evaluate depends on that order: it folds an outside time into the keyed range with Wrap,
 * finds the enclosing pair by binary search and lets Hermite blend them. Code that writes `keys`
 * directly has to keep the same order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where a time outside [start, end] lands inside it under a wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
    const float length = end - start;
    if (length <= 0.0f) return start;
    const float offset = time - start;
    // floor, unlike truncation, also brings times before the start into range: over keys from 0 to
    // 2, time -0.5 gives floor(-0.25) = -1 and lands on 1.5.
    if (mode == WrapMode::Loop) return start + (offset - std::floor(offset / length) * length);
    if (mode == WrapMode::PingPong) {
        // One cycle is there and back, twice the length. Over 0 to 2, time 3 gives cycle 3, past
        // the turn at 2, so it reads 4 - 3 = 1.
        const float cycle = offset - std::floor(offset / (2.0f * length)) * 2.0f * length;
        return start + (cycle > length ? 2.0f * length - cycle : cycle);
    }
    return std::clamp(time, start, end);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return a.value;
    // Has to come before the blend, where an infinite slope times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor span. From
    // (0, 0) to (2, 10) with both slopes 5, time 1 gives 1.25 + 5 - 1.25 = 5, on the straight
    // line.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) {
    for (const Keyframe& key : keyframes) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // A zero time span would divide by zero below; the result is a single key with valueStart, and
    // valueEnd is dropped.
    if (timeStart == timeEnd) return Constant(timeStart, timeEnd, valueStart);
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Constant(timeStart, timeEnd, valueStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    AnimationCurve curve;
    curve.AddKey({timeStart, value});
    if (timeEnd != timeStart) curve.AddKey({timeEnd, value});
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN and infinite times answer the first key's value whatever the wrap modes, since neither
    // can be wrapped.
    if (keys.size() == 1 || !std::isfinite(time)) return keys.front().value;
    const float start = keys.front().time, end = keys.back().time;
    if (time < start) time = Wrap(time, start, end, preWrapMode);
    else if (time > end) time = Wrap(time, start, end, postWrapMode);
    // The piece whose keys enclose the time.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    // The search finds the first key strictly later than the time, so a time exactly on the last
    // key ends here and gets that key's own value.
    if (after == keys.end()) return keys.back().value;
    return Hermite(*(after - 1), *after, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // The key already there stays unchanged; the new one is dropped, not merged.
    if (at != keys.end() && at->time == key.time) return -1;
    const auto added = keys.insert(at, key);
    // Inserting can move the storage and invalidate `at`, so the index comes from the iterator
    // that insert returns.
    return static_cast<int>(added - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys.erase(keys.begin() + index);
}

}  // namespace engine
