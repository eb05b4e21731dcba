#pragma once

#include "TBFramework/painting/PaintingDrawer.h"
#include "engine/core/Transform.h"

namespace TB::Painting {

// Paints when told to: a ray from its draw point along the point's forward axis, one drawing
// handle for its life. While painting, each frame continues the stroke where the point is now.
class PaintingDrawerOnCall : public PaintingDrawer {
public:
    engine::Ref<engine::Transform> _drawPoint;
    bool _drawOnInitialized = false;

    void Initialize() override;
    void StartPainting();
    // One stamp: starts a stroke and leaves it.
    void DrawSingle();
    void StopPainting();
    bool IsPainting() const { return _painting; }
    int DrawingId() const { return _handle; }

protected:
    void Update() override;

private:
    const engine::Transform& Point() const { return _drawPoint ? *_drawPoint : *transform(); }
    engine::Ray PointRay() const;

    int _handle = 0;
    bool _painting = false;

    ENGINE_DERIVED_FIELDS(PaintingDrawer, _drawPoint, _drawOnInitialized)
};

}  // namespace TB::Painting
