#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

// One clip of an Animation under a name, with where it is and how fast it goes.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : _name(std::move(name)), _clip(std::move(clip)) {}

    const std::string& name() const { return _name; }
    const AnimationClip& clip() const { return *_clip; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return _clip; }
    float length() const { return _clip->length(); }

    // Seconds into the clip.
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    // The time as a fraction of the length (0 for a clip of no length).
    float normalizedTime() const { return length() > 0 ? _time / length() : 0.0f; }
    void SetNormalizedTime(float fraction) { _time = fraction * length(); }
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Playing: its time moves on and it poses the object.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    float weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    WrapMode wrapMode() const { return _wrapMode == WrapMode::Default ? _clip->wrapMode() : _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

private:
    std::string _name;
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _enabled = false;
    float _weight = 0.0f;
    WrapMode _wrapMode = WrapMode::Default;
};

}  // namespace engine
