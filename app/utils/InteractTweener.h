#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Utils {

// The canned feedback animations of touchable objects. Each is recorded on the object (it dies
// with it); "after killing" means after the object's recorded tweens were completed and killed.
class InteractTweener {
public:
    // Local units, not degrees.
    static constexpr float shakeDegree = 0.5f;
    static constexpr float shakeDuration = 0.05f;

    // After killing: the scale punched by 0.2 for 0.25 s (vibrato 10, no swing back past it).
    static void Bounce(engine::Transform* target, std::function<void()> callback = {});
    // After the delay, up by the offset in 0.2 s and back; earlier tweens go on beside it.
    static void Jump(engine::Transform* target, float delay, float offset, std::function<void()> callback = {});
    // After killing: left, right four times and home again along local x, 0.3 s in all.
    static void Shake(engine::Transform* target, std::function<void()> callback = {});
    // After killing: from its scale (keepSize) or from 1, to that × sizeFactor in 1 ÷ frequency
    // seconds and back, for ever.
    static void Breathing(engine::Transform* target, bool keepSize, float sizeFactor, float frequency);
    // A hint that breathes (× 1.05, once a second) while it is on: turning it on records the scale
    // in `originalScale`, turning it off stops the breathing and gives that scale back; asking for
    // the state `inHint` already holds changes nothing.
    static void ToggleBreathingHint(engine::Transform* target, bool on, bool& inHint, engine::Vector3& originalScale);
    static void ScaleUp(engine::Transform* target);
    static void ScaleDown(engine::Transform* target);
    static void ScaleToOne(engine::Transform* target);
    static void ShrinkDisappear(engine::Transform* target);
    // Off the edge and down, away from the main camera's side, in 0.7 s; the callback runs when
    // the fall completes or is killed.
    static void Fall(engine::Transform* target, std::function<void()> callback = {});
};

}  // namespace TB::QL::Utils
