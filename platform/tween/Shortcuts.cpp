/*
 * Creates the tweens of transforms and of values behind getters and setters. Each public function
 * picks a kind and forwards to a helper for its family, which has the manager create the tween,
 * then writes the end values and shape settings into the manager's storage under the new id.
 * Nothing is animated here, and start values are not read. The returned handle carries only the
 * id; bad input gives a handle with a default id.
 */
#include "tween/Shortcuts.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "tween/TweenManager.h"
#include "tween/TweenSettings.h"

namespace tween {

using detail::Cold;
using detail::Kind;
using detail::Manager;
using detail::Record;
using engine::Vector3;

namespace {

// Shared first step of the transform tweens. On a null transform it warns with the caller's name,
// returns null and leaves the id as it was, so the helpers skip their writes and return an
// inactive handle.
Record* Make(Kind kind, engine::Transform* transform, float duration, const char* name, TweenId& id) {
    if (!transform) {
        detail::Warn(std::string("Tween: ") + name + " was given no transform; nothing plays.");
        return nullptr;
    }
    auto& manager = Manager::Get();
    id = manager.Create(kind, transform, transform, duration);
    // Points into the manager's storage; the helpers write through it at once and keep only the
    // id.
    return &manager.RecordAt(id.index);
}

// What the three numbers mean depends on the kind: a target for moves, scales and jumps, Euler
// angles for rotations, the reach of a punch, the strength of a shake.
void Store(Record& r, const Vector3& v) {
    r.end[0] = v.x;
    r.end[1] = v.y;
    r.end[2] = v.z;
}

Tween Vector(Kind kind, engine::Transform* transform, const Vector3& end, float duration, const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) Store(*r, end);
    return Tween(id);
}

Tween Axis(Kind kind, engine::Transform* transform, int axis, float end, float duration, const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) {
        r->axis = static_cast<uint8_t>(axis);
        // The goal is in the first slot whatever the axis: MoveY to 5 stores axis 1 and end[0] =
        // 5, and end[1] is not written.
        r->end[0] = end;
    }
    return Tween(id);
}

Tween Rotation(Kind kind, engine::Transform* transform, const Vector3& end, float duration, RotateMode mode,
               const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) {
        Store(*r, end);
        // The angles are stored as given, since the mode decides how they are read: from 0 to 720
        // about one axis, FastBeyond360 makes two full turns, while Fast takes the shortest way.
        r->rotateMode = mode;
    }
    return Tween(id);
}

Tween Punch(Kind kind, engine::Transform* transform, const Vector3& punch, float duration, int vibrato,
            float elasticity, const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) {
        Store(*r, punch);
        // Shape settings are in the cold data, apart from the record, and are looked up by the
        // same slot index.
        auto& shape = Manager::Get().ColdAt(id.index).shape;
        // Zero or a negative count becomes 1, so there is at least one half-swing.
        shape.vibrato = static_cast<float>(std::max(1, vibrato));
        // Limits the swing back to between none and the full reach; 1.5 is stored as 1.
        shape.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }
    return Tween(id);
}

// Takes the settings of all three shakes; the strength goes where other kinds keep their end
// value, as a shake has no destination.
Tween Shake(Kind kind, engine::Transform* transform, float duration, const Vector3& strength, int vibrato,
            float randomness, bool snapping, bool fadeOut, const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) {
        Store(*r, strength);
        auto& shape = Manager::Get().ColdAt(id.index).shape;
        shape.vibrato = static_cast<float>(std::max(1, vibrato));
        // Degrees either side of a half turn: 90 lets the next shake turn by 90 to 270 degrees,
        // and 180 already covers every direction, so more would add nothing.
        shape.randomness = std::clamp(randomness, 0.0f, 180.0f);
        shape.snapping = snapping;
        shape.fadeOut = fadeOut;
    }
    return Tween(id);
}

Tween JumpTo(Kind kind, engine::Transform* transform, const Vector3& end, float power, int jumps, float duration,
             const char* name) {
    TweenId id;
    if (Record* r = Make(kind, transform, duration, name, id)) {
        Store(*r, end);
        auto& shape = Manager::Get().ColdAt(id.index).shape;
        shape.jumpPower = power;
        // Zero or fewer hops become one. The power is not limited, so a negative one is passed on
        // as it is.
        shape.jumps = std::max(1, jumps);
    }
    return Tween(id);
}

Tween PathThrough(Kind kind, engine::Transform* transform, std::span<const Vector3> points, float duration,
                  PathType type, int resolution, const char* name) {
    TweenId id;
    // Only success matters here; a path keeps its points in the cold data and leaves the record's
    // end values alone.
    if (Make(kind, transform, duration, name, id)) {
        auto& cold = Manager::Get().ColdAt(id.index);
        cold.shape.pathType = type;
        // At least one sample per segment, so a curve's length can be measured.
        cold.shape.resolution = std::max(1, resolution);
        // Copies the points, so the caller's array need only last for this call. An empty span
        // still creates a tween, with no points.
        cold.path.pending().assign(points.begin(), points.end());
    }
    return Tween(id);
}

// A tween of a value through a getter and a setter of its own type.
template <class Getter, class Setter>
Tween Value(Kind kind, Getter Cold::*get, Setter Cold::*set, Getter getter, Setter setter, const float* end,
            int components, float duration) {
    // Checked before Create, so a refused call makes no tween in the manager. One missing function
    // is enough to refuse.
    if (!getter || !setter) {
        detail::Warn("Tween: To was given no getter or no setter; nothing plays.");
        return Tween();
    }
    auto& manager = Manager::Get();
    // No transform or target is given, so nothing ties the tween's life to an owner until
    // SetTarget is called.
    const TweenId id = manager.Create(kind, nullptr, nullptr, duration);
    // The caller's array must hold at least `components` floats, in the order the kind reads them.
    // They are copied now, so a local array will do.
    std::copy(end, end + components, manager.RecordAt(id.index).end);
    auto& c = manager.ColdAt(id.index);
    // The member pointers choose which pair of fields receives the functions. They must fit the
    // kind passed to Create, and the compiler does not check that; it only checks that the
    // function types match the fields.
    c.*get = std::move(getter);
    c.*set = std::move(setter);
    return Tween(id);
}

}  // namespace

Tween Move(engine::Transform* t, const Vector3& end, float duration) {
    return Vector(Kind::Position, t, end, duration, "Move");
}
// The axis number is 0, 1 or 2 for x, y or z. The text is the name shown in the warning for a
// missing transform.
Tween MoveX(engine::Transform* t, float end, float duration) { return Axis(Kind::PositionAxis, t, 0, end, duration, "MoveX"); }
Tween MoveY(engine::Transform* t, float end, float duration) { return Axis(Kind::PositionAxis, t, 1, end, duration, "MoveY"); }
Tween MoveZ(engine::Transform* t, float end, float duration) { return Axis(Kind::PositionAxis, t, 2, end, duration, "MoveZ"); }
Tween LocalMove(engine::Transform* t, const Vector3& end, float duration) {
    return Vector(Kind::LocalPosition, t, end, duration, "LocalMove");
}
Tween LocalMoveX(engine::Transform* t, float end, float duration) {
    return Axis(Kind::LocalPositionAxis, t, 0, end, duration, "LocalMoveX");
}
Tween LocalMoveY(engine::Transform* t, float end, float duration) {
    return Axis(Kind::LocalPositionAxis, t, 1, end, duration, "LocalMoveY");
}
Tween LocalMoveZ(engine::Transform* t, float end, float duration) {
    return Axis(Kind::LocalPositionAxis, t, 2, end, duration, "LocalMoveZ");
}

Tween Scale(engine::Transform* t, const Vector3& end, float duration) {
    return Vector(Kind::LocalScale, t, end, duration, "Scale");
}
Tween Scale(engine::Transform* t, float end, float duration) {
    // One number scales all three axes to the same end value, even when they start out different.
    return Vector(Kind::LocalScale, t, Vector3(end, end, end), duration, "Scale");
}
Tween ScaleX(engine::Transform* t, float end, float duration) { return Axis(Kind::LocalScaleAxis, t, 0, end, duration, "ScaleX"); }
Tween ScaleY(engine::Transform* t, float end, float duration) { return Axis(Kind::LocalScaleAxis, t, 1, end, duration, "ScaleY"); }
Tween ScaleZ(engine::Transform* t, float end, float duration) { return Axis(Kind::LocalScaleAxis, t, 2, end, duration, "ScaleZ"); }

Tween Rotate(engine::Transform* t, const Vector3& end, float duration, RotateMode mode) {
    return Rotation(Kind::Rotation, t, end, duration, mode, "Rotate");
}
Tween LocalRotate(engine::Transform* t, const Vector3& end, float duration, RotateMode mode) {
    return Rotation(Kind::LocalRotation, t, end, duration, mode, "LocalRotate");
}

Tween PunchPosition(engine::Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The three punches differ only in kind and warning name; limits on vibrato and elasticity are
    // applied in Punch.
    return Punch(Kind::PunchPosition, t, punch, duration, vibrato, elasticity, "PunchPosition");
}
Tween PunchScale(engine::Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(Kind::PunchScale, t, punch, duration, vibrato, elasticity, "PunchScale");
}
Tween PunchRotation(engine::Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(Kind::PunchRotation, t, punch, duration, vibrato, elasticity, "PunchRotation");
}

Tween ShakePosition(engine::Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return Shake(Kind::ShakePosition, t, duration, strength, vibrato, randomness, snapping, fadeOut, "ShakePosition");
}
Tween ShakeRotation(engine::Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    // The fixed false is snapping, which only ShakePosition offers. Two bools stand side by side
    // here, so swapping them would still compile.
    return Shake(Kind::ShakeRotation, t, duration, strength, vibrato, randomness, false, fadeOut, "ShakeRotation");
}
Tween ShakeScale(engine::Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Shake(Kind::ShakeScale, t, duration, strength, vibrato, randomness, false, fadeOut, "ShakeScale");
}

Tween Jump(engine::Transform* t, const Vector3& end, float power, int jumps, float duration) {
    return JumpTo(Kind::Jump, t, end, power, jumps, duration, "Jump");
}
Tween LocalJump(engine::Transform* t, const Vector3& end, float power, int jumps, float duration) {
    return JumpTo(Kind::LocalJump, t, end, power, jumps, duration, "LocalJump");
}

Tween Path(engine::Transform* t, std::span<const Vector3> points, float duration, PathType type, int resolution) {
    // World and local paths store the same data; the kind alone tells which space the points are
    // in.
    return PathThrough(Kind::Path, t, points, duration, type, resolution, "Path");
}
Tween LocalPath(engine::Transform* t, std::span<const Vector3> points, float duration, PathType type, int resolution) {
    return PathThrough(Kind::LocalPath, t, points, duration, type, resolution, "LocalPath");
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // The address of the parameter is enough, as Value copies the float before returning.
    return Value(Kind::Float, &detail::Cold::getFloat, &detail::Cold::setFloat, std::move(getter), std::move(setter),
                 &end, 1, duration);
}

Tween To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
         const engine::Vector2& end, float duration) {
    const float values[2] = {end.x, end.y};
    return Value(Kind::Vector2, &detail::Cold::getVector2, &detail::Cold::setVector2, std::move(getter),
                 std::move(setter), values, 2, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end, float duration) {
    const float values[3] = {end.x, end.y, end.z};
    return Value(Kind::Vector3, &detail::Cold::getVector3, &detail::Cold::setVector3, std::move(getter),
                 std::move(setter), values, 3, duration);
}

Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, const engine::Color& end,
         float duration) {
    // Red, green, blue, alpha: the fourth slot is alpha here, while ToAlpha puts its alpha in the
    // first.
    const float values[4] = {end.r, end.g, end.b, end.a};
    return Value(Kind::Colour, &detail::Cold::getColour, &detail::Cold::setColour, std::move(getter),
                 std::move(setter), values, 4, duration);
}

Tween ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float end,
              float duration) {
    // Shares the colour getter and setter fields with the full colour tween; only the kind says
    // that the single end value is an alpha.
    return Value(Kind::Alpha, &detail::Cold::getColour, &detail::Cold::setColour, std::move(getter),
                 std::move(setter), &end, 1, duration);
}

}  // namespace tween
