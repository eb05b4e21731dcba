#pragma once

#include "TBFramework/common/Input/TBRaycastHit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace TBCommon {

using TouchHandler = engine::Delegate<void(TBRaycastHit)>;

// A thing the child can touch: on an object with a 2D or 3D collider, it hears the touches that
// the raycaster finds on that collider. OnTouch as a touch begins on it, OnTouching every frame a
// touch is down over it (wherever it began), OnRelease as a touch ends over it, and then
// OnTouchAndRelease when that touch also began on it. Main thread only.
class TBRaycastReceiver : public engine::Behaviour {
public:
    engine::Event<TBRaycastHit> OnTouch;
    engine::Event<TBRaycastHit> OnTouching;
    engine::Event<TBRaycastHit> OnRelease;
    engine::Event<TBRaycastHit> OnTouchAndRelease;

    // Feeding a receiver by hand.
    void OnReceiverTouch(TBRaycastHit hit);
    void OnReceiverTouching(TBRaycastHit hit);
    void OnReceiverRelease(TBRaycastHit hit);
    void OnReceiverTouchAndRelease(TBRaycastHit hit);

protected:
    // Its collider must be on the object already: add the collider first.
    void Awake() override;

private:
    ENGINE_FIELDS()
};

}  // namespace TBCommon
