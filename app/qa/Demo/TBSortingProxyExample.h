#pragma once

#include "TBFramework/common/Input/ITBRaycastReceiverSortingProxy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"

namespace TB::QL::QA {

// The touch raycaster's sorting questions answered with a sprite's own drawing order, so the
// sprite drawn in front takes the touch.
class TBSortingProxyExample : public engine::Behaviour, public TBCommon::ITBRaycastReceiverSortingProxy {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    // The demo scene: two overlapping squares, the front one drawn later in the same layer.
    static void CreateScene();

    ENGINE_FIELDS(spriteRenderer)
};

}  // namespace TB::QL::QA
