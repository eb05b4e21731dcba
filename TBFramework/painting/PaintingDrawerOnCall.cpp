/*
 * Drives the base drawer's stroke calls from code, using a ray from the draw point. StartPainting
 * begins a stroke, Update continues it each frame, and StopPainting ends it.
 */
#include "TBFramework/painting/PaintingDrawerOnCall.h"

#include "TBFramework/painting/PaintingUtils.h"
#include "engine/core/Transform.h"

namespace TB::Painting {

void PaintingDrawerOnCall::Initialize() {
    // The base call builds the raycaster, and the handle and draw point follow, because
    // StartPainting needs all three.
    PaintingDrawer::Initialize();
    _handle = Utils::GetPaintingHandle();
    if (!_drawPoint) _drawPoint = transform();
    if (_drawOnInitialized) StartPainting();
}

engine::Ray PaintingDrawerOnCall::PointRay() const { return engine::Ray(Point().position(), Point().forward()); }

void PaintingDrawerOnCall::StartPainting() {
    OnPaintingStart(_handle, Point(), PointRay());
    _painting = true;
}

// Leaves _painting unset, so Update doesn't continue the stroke. The handle's lock isn't given
// back here; StopPainting does that.
void PaintingDrawerOnCall::DrawSingle() { OnPaintingStart(_handle, Point(), PointRay()); }

void PaintingDrawerOnCall::StopPainting() {
    OnPaintingEnd(_handle, Point(), PointRay());
    _painting = false;
}

void PaintingDrawerOnCall::Update() {
    if (_painting) OnPainting(_handle, Point(), PointRay());
}

}  // namespace TB::Painting
