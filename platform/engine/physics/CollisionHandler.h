#pragma once

#include "engine/physics/Collision.h"

namespace engine {

class Collider;

// What a component answers to when its object's 3D colliders meet others (at least one of the
// two with a Rigidbody). Every active, enabled component implementing it on a collider's object
// (and on its rigidbody's object, when that is another) hears each notification after the fixed
// step in which it happened: Enter when the two began to overlap, Stay in every later step while
// they do, Exit when they parted. A pair with a trigger is a trigger contact, any other a collision.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine
