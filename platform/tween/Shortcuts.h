#pragma once

#include <functional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace tween {

enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the end rotation, never beyond 360 degrees
    FastBeyond360,  // each Euler angle from its start to its end value, however far
    WorldAxisAdd,   // the end value is a turn added about the world axes
    LocalAxisAdd,   // the end value is a turn added about the object's own axes
};

enum class PathType : uint8_t {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through the points
};

// Tweens of a transform. Each starts from the transform's value when it starts (after its
// delay, from the next frame), belongs to the transform and dies with it. A missing transform
// gets an inactive handle and a warning. Durations are seconds of scaled game time.
Tween Move(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween MoveX(engine::Transform* transform, float end, float duration);
Tween MoveY(engine::Transform* transform, float end, float duration);
Tween MoveZ(engine::Transform* transform, float end, float duration);
Tween LocalMove(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween LocalMoveX(engine::Transform* transform, float end, float duration);
Tween LocalMoveY(engine::Transform* transform, float end, float duration);
Tween LocalMoveZ(engine::Transform* transform, float end, float duration);

// Local scale.
Tween Scale(engine::Transform* transform, const engine::Vector3& end, float duration);
Tween Scale(engine::Transform* transform, float end, float duration);
Tween ScaleX(engine::Transform* transform, float end, float duration);
Tween ScaleY(engine::Transform* transform, float end, float duration);
Tween ScaleZ(engine::Transform* transform, float end, float duration);

// Euler angles in degrees.
Tween Rotate(engine::Transform* transform, const engine::Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(engine::Transform* transform, const engine::Vector3& end, float duration,
                  RotateMode mode = RotateMode::Fast);

// Out towards `punch` and back, vibrating `vibrato` half-swings, each swing back past the start
// scaled by `elasticity` (0: never past the start, 1: as far as out); ends where it started.
// Position and rotation are local.
Tween PunchPosition(engine::Transform* transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(engine::Transform* transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(engine::Transform* transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Shakes by up to `strength` on each axis, `vibrato` shakes per second, each one turned away
// from the last by 180 degrees give or take `randomness`; with fadeOut the shakes die down
// towards the end. Ends where it started. The same run shakes the same way. Position and
// rotation are local.
Tween ShakePosition(engine::Transform* transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(engine::Transform* transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(engine::Transform* transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// To `end` in `jumps` hops of `power` height.
Tween Jump(engine::Transform* transform, const engine::Vector3& end, float power, int jumps, float duration);
Tween LocalJump(engine::Transform* transform, const engine::Vector3& end, float power, int jumps, float duration);

// Along the points from the position at the start, at a steady speed. `resolution` is the
// number of samples per curved segment that measure its length. A point equal to the one
// before it is left out.
Tween Path(engine::Transform* transform, std::span<const engine::Vector3> points, float duration,
           PathType type = PathType::Linear, int resolution = 10);
Tween LocalPath(engine::Transform* transform, std::span<const engine::Vector3> points, float duration,
                PathType type = PathType::Linear, int resolution = 10);

// Any value through a getter (read as the tween starts) and a setter (called every step).
// Give the value's owner with SetTarget so the tween dies with it.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
         const engine::Vector2& end, float duration);
Tween To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
         const engine::Vector3& end, float duration);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, const engine::Color& end,
         float duration);
// The alpha of a colour; the other channels are read fresh at every step and kept.
Tween ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float end,
              float duration);

}  // namespace tween
