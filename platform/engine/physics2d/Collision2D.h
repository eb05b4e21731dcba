#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    // Pointing from the other collider towards the one that hears of the contact.
    Vector2 normal;
};

// A contact between two colliders, as one of them hears of it: `collider` and `rigidbody` are
// the other side's, `otherCollider` and `otherRigidbody` the side that hears.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other side's velocity relative to this side's.
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    GameObject* gameObject() const;
};

}  // namespace engine
