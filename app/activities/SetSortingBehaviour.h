#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

// Sets the drawing order of its target once per life: the first sorting group in the target's
// active subtree, or else every active renderer there. Passes control on every time.
class SetSortingBehaviour : public TapInteractListener {
public:
    engine::Ref<engine::GameObject> target;
    int targetSortingOrder = 0;

protected:
    void DoTapBehaviour() override;
    // The order to give, from the one there is.
    virtual int NewOrder(int /*current*/) const { return targetSortingOrder; }

private:
    bool offsetApplied = false;

    ENGINE_DERIVED_FIELDS(TapInteractListener, target, targetSortingOrder)
};

}  // namespace TB::QL::Core
