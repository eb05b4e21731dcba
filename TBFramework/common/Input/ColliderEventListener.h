/*
 * Forwards the six physics callbacks of the collision handler to six public events, one for one.
 * Each override passes its argument to the shared Raise helper, which invokes the matching event
 * if it has subscribers. The class keeps no state besides the events, so what a subscriber sees
 * depends only on the callback that has just come in.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/CollisionHandler.h"

namespace TBCommon {

using HandleCollision = engine::Delegate<void(engine::Collision)>;
using HandleTrigger = engine::Delegate<void(engine::Collider*)>;

// Re-raises the 3D collision and trigger notices of its object as events, and does nothing else.
class ColliderEventListener : public engine::Behaviour, public engine::CollisionHandler {
public:
    engine::Event<engine::Collision> OnCollisionEnterEvent;
    engine::Event<engine::Collision> OnCollisionExitEvent;
    engine::Event<engine::Collision> OnCollisionStayEvent;
    // Trigger events carry just the other collider, while the collision events above carry the
    // full collision record.
    engine::Event<engine::Collider*> OnTriggerEnterEvent;
    engine::Event<engine::Collider*> OnTriggerExitEvent;
    engine::Event<engine::Collider*> OnTriggerStayEvent;

    void OnCollisionEnter(const engine::Collision& collision) override { Raise(OnCollisionEnterEvent, collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Raise(OnCollisionStayEvent, collision); }
    void OnCollisionExit(const engine::Collision& collision) override { Raise(OnCollisionExitEvent, collision); }
    void OnTriggerEnter(engine::Collider* other) override { Raise(OnTriggerEnterEvent, other); }
    void OnTriggerStay(engine::Collider* other) override { Raise(OnTriggerStayEvent, other); }
    void OnTriggerExit(engine::Collider* other) override { Raise(OnTriggerExitEvent, other); }

private:
    // The event and value types are deduced separately, so one helper serves both the collision
    // and the collider events.
    template <class E, class V>
    static void Raise(const E& event, const V& value) {
        if (!event.empty()) event.Invoke(value);
    }
};

}  // namespace TBCommon
