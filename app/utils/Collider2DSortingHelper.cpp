/*
 * Answers sorting queries from the referenced renderer at call time, turning its sorting layer ID
 * into the layer's value first.
 */
#include "app/utils/Collider2DSortingHelper.h"

#include "engine/graphics/SortingLayer.h"

namespace TB::QL::Core {

int Collider2DSortingHelper::GetSortingLayerValue() {
    return referenceRender ? engine::SortingLayer::GetLayerValueFromID(referenceRender->sortingLayerID()) : 0;
}

int Collider2DSortingHelper::GetOrderInLayer() { return referenceRender ? referenceRender->sortingOrder() : 0; }

}  // namespace TB::QL::Core
