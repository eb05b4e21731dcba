#pragma once

#include "TBFramework/painting/PaintingDrawer.h"
#include "engine/core/Transform.h"

namespace TBCommon {
class TBDrag;
}

namespace TB::Painting {

// Paints at a brush the child drags: a ray from its draw point along the point's forward axis,
// one drawing handle per drag.
class PaintingDrawerOnDrag : public PaintingDrawer {
public:
    engine::Ref<engine::Transform> _drawPoint;

    void Initialize() override;
    void UnbindInputListener();
    engine::Transform* DrawPoint() const { return _drawPoint.get(); }
    void SetDrawPoint(engine::Transform* point) { _drawPoint = point; }

protected:
    void OnDestroy() override;

private:
    void HandleDragStart(TBCommon::TBDrag* drag);
    void HandleDragging(TBCommon::TBDrag* drag);
    void HandleDragEnd(TBCommon::TBDrag* drag);
    engine::Ray PointRay() const;

    engine::Ref<TBCommon::TBDrag> _drag;
    int _handle = 0;

    ENGINE_DERIVED_FIELDS(PaintingDrawer, _drawPoint)
};

}  // namespace TB::Painting
