#pragma once

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SortingGroup.h"

namespace TB::QL::Core {

// Tells the touch raycaster the drawing order of a sorting group; 0 and 0 without one.
class SortingGroupSortingHelper : public engine::Behaviour, public TBCommon::ITBRaycastReceiverSortingProxy {
public:
    engine::Ref<engine::SortingGroup> sortingGroup;

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;
};

}  // namespace TB::QL::Core
