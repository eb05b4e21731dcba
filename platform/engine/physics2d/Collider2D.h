#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class World2D;
}

// A 2D shape of its object, in the object's x-y plane (z is ignored). It belongs to the nearest
// Rigidbody2D on its object or above it; without one it stands still where its transform puts it.
// While it is active and enabled it takes part in the step and in queries; moving its transform
// moves it (a collider of a body moves the body). Scale applies. Main thread only.
class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    // The shape's offset from the object's origin, in its local space.
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 value);
    float density() const { return _density; }
    void SetDensity(float value);
    // How much of its speed a body keeps when it bounces off this shape: 0 (none) to 1 (all).
    float bounciness() const { return _bounciness; }
    void SetBounciness(float value);

    Rigidbody2D* attachedRigidbody() const;
    // The world box around the shape (z from the object's position, no depth); an empty box at the
    // object while the collider takes no part.
    Bounds bounds() const;
    // Whether the world point lies inside the shape (edges never hold points).
    bool OverlapPoint(Vector2 point) const;

    ~Collider2D() override;

protected:
    Collider2D() = default;

    // The shape in the object's local space (offset applied, before scale), as convex pieces,
    // circles and segments.
    struct Shapes {
        std::vector<std::vector<Vector2>> polygons;  // convex, counter-clockwise
        struct Circle {
            Vector2 center;
            float radius;
        };
        std::vector<Circle> circles;
        std::vector<std::pair<Vector2, Vector2>> edges;
    };
    virtual void BuildShapes(Shapes& shapes) const = 0;
    // The shape changed: it is rebuilt.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World2D;

    bool _isTrigger = false;
    Vector2 _offset;
    float _density = 1.0f;
    float _bounciness = 0.0f;
    int _slot = -1;
    uint32_t _worldGeneration = 0;
    ENGINE_FIELDS(_isTrigger, _offset, _density, _bounciness)
};

}  // namespace engine
