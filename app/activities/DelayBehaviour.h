#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Passes control on after `delay` seconds of game time (at once for exactly 0); a break cancels
// the wait.
class DelayBehaviour : public TapInteractListener {
public:
    float delay = 0.0f;

    float Delay() const { return delay; }
    void SetDelay(float value) { delay = value; }

    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    engine::Coroutine _pending;

    ENGINE_DERIVED_FIELDS(TapInteractListener, delay)
};

}  // namespace TB::QL::Core
