#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SortingGroup;
}

namespace TBCommon {
class TBDrag;
}

namespace TB::QL::Utils {

// Draws a dragged object's sorting group `offset` orders further forward while it is dragged,
// and at its order from the start again after release.
class ChangeOrderWhenDrag : public engine::Behaviour {
public:
    int offset = 1;
    // The drag on this object and the sorting group on the drag's object unless set.
    engine::Ref<TBCommon::TBDrag> drag;
    engine::Ref<engine::SortingGroup> sortingGroup;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleDragStart(TBCommon::TBDrag* drag);
    void HandleDragEnd(TBCommon::TBDrag* drag);

    int originalOrder = 0;
};

}  // namespace TB::QL::Utils
