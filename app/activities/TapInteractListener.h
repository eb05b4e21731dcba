#pragma once

#include "app/activities/InteractBehaviourTrigger.h"

namespace TB::QL::Core {

// The base of the concrete interaction behaviours: starting one runs its tap step, which does
// the behaviour's effect and calls DoMyInteractFinish exactly once when the effect is complete.
// A behaviour that keeps pending work (a delayed call, a tween) cancels it in BreakBehaviour.
class TapInteractListener : public InteractBehaviourTrigger {
public:
    // The meter of a rapid-tap entry (0 to below 1), once per frame while it is above zero.
    virtual void DoRapidTapBehaviour(float /*lerp*/) {}

protected:
    void DoMyInteractLogic() override { DoTapBehaviour(); }
    virtual void DoTapBehaviour() = 0;

private:
    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger)
};

}  // namespace TB::QL::Core
