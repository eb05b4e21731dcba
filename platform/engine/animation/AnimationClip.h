#pragma once

#include <functional>
#include <string>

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

// A clip of keyed animation: how long it runs and how it poses an object at a time. Clips made
// in the editor become a sampler built in code (set the object's properties for a time).
class AnimationClip {
public:
    using Sampler = std::function<void(GameObject& target, float time)>;

    AnimationClip(std::string name, float length, Sampler sampler, WrapMode wrapMode = WrapMode::Once)
        : _name(std::move(name)), _length(length < 0 ? 0 : length), _sampler(std::move(sampler)), _wrapMode(wrapMode) {}

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    WrapMode wrapMode() const { return _wrapMode; }
    // Poses the object at a time in seconds (taken as it is; wrapping is the player's).
    void SampleAnimation(GameObject& target, float time) const {
        if (_sampler) _sampler(target, time);
    }

private:
    std::string _name;
    float _length;
    Sampler _sampler;
    WrapMode _wrapMode;
};

}  // namespace engine
