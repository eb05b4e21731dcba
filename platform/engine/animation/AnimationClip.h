#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/WrapMode.h"

namespace engine {

class GameObject;

// A time in seconds brought into a clip of `length` seconds by a wrap mode: repeated by Loop,
// back and forth by PingPong, else held at the ends.
inline float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    if (mode == WrapMode::Loop) return Mathf::Repeat(time, length);
    if (mode == WrapMode::PingPong) return Mathf::PingPong(time, length);
    return Mathf::Clamp(time, 0.0f, length);
}

// What a curve of a clip sets on the object it names (in this order, x, y, z of each: the clip
// counts on it).
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ,  // the local position
    RotationX, RotationY, RotationZ,  // the local Euler angles, in degrees
    ScaleX, ScaleY, ScaleZ,           // the local scale
    Active,                           // the object's active flag: on while the value is 0.5 or more
};

// One keyed value of a clip: a time in seconds and the value there.
struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;
};

// One property of one object under the clip's target, keyed over time: linear between keys,
// held before the first and after the last. `path` is the object's path below the target
// ("Body/Head"; empty for the target itself).
struct AnimationCurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<AnimationKey> keys;  // in time order

    float Evaluate(float time) const;
};

// A clip of keyed animation: how long it runs and how it poses an object at a time. A clip is
// either keyed curves (what content files hold) or a sampler built in code (set the object's
// properties for a time).
class AnimationClip {
public:
    using Sampler = std::function<void(GameObject& target, float time)>;

    AnimationClip(std::string name, float length, Sampler sampler, WrapMode wrapMode = WrapMode::Once)
        : _name(std::move(name)), _length(length < 0 ? 0 : length), _sampler(std::move(sampler)), _wrapMode(wrapMode) {}
    AnimationClip(std::string name, float length, std::vector<AnimationCurveBinding> curves, WrapMode wrapMode = WrapMode::Once)
        : _name(std::move(name)), _length(length < 0 ? 0 : length), _curves(std::move(curves)), _wrapMode(wrapMode) {}

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    WrapMode wrapMode() const { return _wrapMode; }
    // The keyed curves; empty for a clip sampled by code.
    const std::vector<AnimationCurveBinding>& curves() const { return _curves; }
    bool HasSampler() const { return static_cast<bool>(_sampler); }
    // Poses the object at a time in seconds (taken as it is; wrapping is the player's). Curves
    // whose object is not under the target pose nothing.
    void SampleAnimation(GameObject& target, float time) const;

private:
    std::string _name;
    float _length;
    Sampler _sampler;
    std::vector<AnimationCurveBinding> _curves;
    WrapMode _wrapMode;
};

}  // namespace engine
