#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Two colliders touching, as one of them hears of it: `collider` and `rigidbody` are the other
// side's.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's velocity relative to this side's.
    Vector3 relativeVelocity;

    GameObject* gameObject() const;
};

}  // namespace engine
