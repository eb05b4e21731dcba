#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TBCommon {

// Dragging an object with a finger. The touch kit drives it; its start and end are what the
// helpers around it listen to.
class TBDrag : public engine::Behaviour {
public:
    // Raised as a drag of the object begins and as it ends.
    engine::Event<TBDrag*> OnDragStart;
    engine::Event<TBDrag*> OnDragEnd;
};

}  // namespace TBCommon
