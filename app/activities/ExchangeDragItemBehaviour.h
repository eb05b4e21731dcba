#pragma once

#include "app/activities/FinishListener.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Core {

// On a drag item dropped into a slot that already holds one: the item the slot held first goes
// back to this item's own slot (orgPos), which becomes its slot, and its attach activity hears of
// the drop when it arrives. It never reports an end. Main thread only.
class ExchangeDragItemBehaviour : public FinishListener {
public:
    engine::Ref<engine::Transform> orgPos;

    void StartInteract(FinishCallback callback) override;

private:
    ENGINE_DERIVED_FIELDS(FinishListener, orgPos)
};

}  // namespace TB::QL::Core
