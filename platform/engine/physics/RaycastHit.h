#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One collider met by a 3D ray. A query that met nothing answers a hit without a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // Where on the shape's texture the ray met it: answered by mesh colliders over meshes with
    // texture coordinates, (0, 0) otherwise.
    Vector2 textureCoord;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
