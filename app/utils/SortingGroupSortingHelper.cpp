#include "app/utils/SortingGroupSortingHelper.h"

#include "engine/graphics/SortingLayer.h"

namespace TB::QL::Core {

int SortingGroupSortingHelper::GetSortingLayerValue() {
    return sortingGroup ? engine::SortingLayer::GetLayerValueFromID(sortingGroup->sortingLayerID()) : 0;
}

int SortingGroupSortingHelper::GetOrderInLayer() { return sortingGroup ? sortingGroup->sortingOrder() : 0; }

}  // namespace TB::QL::Core
