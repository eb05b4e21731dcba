#pragma once

namespace TBCommon {

// Tells the touch raycaster how a touch receiver is drawn, so that in its sorted 2D mode the
// receiver drawn in front wins a touch: a higher sorting-layer value first, then a higher order
// in layer. The raycaster finds it among the components of the hit collider's own object.
class ITBRaycastReceiverSortingProxy {
public:
    virtual ~ITBRaycastReceiverSortingProxy() = default;
    virtual int GetSortingLayerValue() = 0;
    virtual int GetOrderInLayer() = 0;
};

}  // namespace TBCommon
