#pragma once

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::Core {

// Tells the touch raycaster a receiver's drawing order by a number set in the scene, in the
// Default layer.
class SortingHelper : public engine::Behaviour, public TBCommon::ITBRaycastReceiverSortingProxy {
public:
    int order = 0;
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    int GetSortingLayerValue() override { return 0; }
    int GetOrderInLayer() override { return order; }
};

}  // namespace TB::QL::Core
