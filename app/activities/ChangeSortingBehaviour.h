#pragma once

#include "app/activities/SetSortingBehaviour.h"

namespace TB::QL::Core {

// As SetSortingBehaviour, adding an offset to the order there is instead of setting one.
class ChangeSortingBehaviour : public SetSortingBehaviour {
public:
    int sortingOrderOffset = 0;

protected:
    int NewOrder(int current) const override { return current + sortingOrderOffset; }

private:
    ENGINE_DERIVED_FIELDS(SetSortingBehaviour, sortingOrderOffset)
};

}  // namespace TB::QL::Core
