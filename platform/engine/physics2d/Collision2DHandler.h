#pragma once

#include "engine/physics2d/Collision2D.h"

namespace engine {

class Collider2D;

// What a component answers to when its object's 2D colliders meet others. Every active, enabled
// component implementing it on a collider's object (and on its rigidbody's object, when that is
// another) hears each notification after the fixed step in which it happened: Enter in the step
// the two began to touch or overlap, Stay in every later step while they do, Exit in the step they
// parted. Triggers (sensors) overlap without pushing; the other pairs collide.
class Collision2DHandler {
public:
    virtual ~Collision2DHandler() = default;

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
