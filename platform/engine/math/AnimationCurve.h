#pragma once

#include <vector>

#include "engine/math/WrapMode.h"
#include "engine/text/Json.h"

namespace engine {

// One key of a curve: a value at a time, and the slopes the curve leaves the key before it
// (inTangent) and after it (outTangent). An infinite slope holds the value to the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};
ENGINE_JSON_RECORD(Keyframe, time, value, inTangent, outTangent)

// A value over time made of keys joined by cubic Hermite pieces: the curves that content sets on
// fades, colour changes and timeline clips. Before the first key and after the last the wrap
// modes apply (Loop and PingPong repeat the keyed range; any other mode holds the end value).
// A plain value type, so serialised fields and settings can hold one; copies are independent.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // by time
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyframes);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S from one value to the other, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    int length() const { return static_cast<int>(keys.size()); }
    // The value at a time; 0 for a curve without keys.
    float Evaluate(float time) const;
    // Puts a key in time order and answers its index; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    // Time of the first and last key (0 without keys).
    float firstTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float lastTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    // Whether the curve repeats after its last key (so it never ends).
    bool repeats() const { return postWrapMode == WrapMode::Loop || postWrapMode == WrapMode::PingPong; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};
ENGINE_JSON_RECORD(AnimationCurve, keys, preWrapMode, postWrapMode)

}  // namespace engine
