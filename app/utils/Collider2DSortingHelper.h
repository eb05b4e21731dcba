#pragma once

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL::Core {

// Tells the touch raycaster the drawing order of a renderer; 0 and 0 without one.
class Collider2DSortingHelper : public engine::Behaviour, public TBCommon::ITBRaycastReceiverSortingProxy {
public:
    void SetRenderer(engine::Renderer* renderer) { referenceRender = renderer; }

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

private:
    engine::Ref<engine::Renderer> referenceRender;
};

}  // namespace TB::QL::Core
