#pragma once

#include <map>

#include "TBFramework/painting/PaintingDrawer.h"
#include "engine/core/Camera.h"

namespace TBCommon {
class TBTouch;
}

namespace TB::Painting {

// Paints where the child's fingers touch: a ray from the camera through each touch, one
// drawing handle per finger for the length of its touch. Touches count over UI too.
class PaintingDrawerOnTouch : public PaintingDrawer {
public:
    engine::Ref<engine::Camera> _cameraToUse;

    void Initialize() override;
    void UnbindInputListener();
    engine::Camera* CameraToUse() const { return _cameraToUse.get(); }
    void SetCameraToUse(engine::Camera* camera) { _cameraToUse = camera; }

protected:
    void OnDestroy() override;

private:
    void HandleTouchDown(TBCommon::TBTouch* touch);
    void HandleTouching(TBCommon::TBTouch* touch);
    void HandleTouchUp(TBCommon::TBTouch* touch);
    bool RayFor(const TBCommon::TBTouch& touch, engine::Ray& ray) const;

    std::map<int, int> _handles;
    bool _bound = false;

    ENGINE_DERIVED_FIELDS(PaintingDrawer, _cameraToUse)
};

}  // namespace TB::Painting
