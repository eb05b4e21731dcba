#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One collider met by a 2D cast. A query that met nothing answers a hit without a collider,
// which tests false.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    // The surface's outward normal at the point; for a cast that starts inside a collider, the
    // reverse of the cast's direction (zero for a point query).
    Vector2 normal;
    float distance = 0.0f;
    // The distance as a fraction of the cast's length (0 for a point query).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
