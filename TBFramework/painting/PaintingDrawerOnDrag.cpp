/*
 * Turns drags on the same game object into painting strokes. Initialize subscribes the three
 * handlers to the object's drag component, start takes a fresh handle, and dragging and end reuse
 * it, so one drag is painted as one stroke. The stored _drag doubles as the "subscribed" mark: it
 * is set just before subscribing and cleared on unbinding, which OnDestroy does before the base
 * class is torn down.
 */
#include "TBFramework/painting/PaintingDrawerOnDrag.h"

#include "TBFramework/common/Input/TBDrag.h"
#include "TBFramework/painting/PaintingUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::Painting {

namespace {
using DragHandler = engine::Delegate<void(TBCommon::TBDrag*)>;
}

void PaintingDrawerOnDrag::Initialize() {
    PaintingDrawer::Initialize();
    if (!_drawPoint) _drawPoint = transform();
    // A second Initialize stops here; without this each handler would be added again and paint
    // twice per event.
    if (_drag) return;
    auto* drag = gameObject()->GetComponent<TBCommon::TBDrag>();
    // With no drag component _drag stays null, so a later Initialize looks for one again.
    if (!drag) return;
    _drag = drag;
    drag->OnDragStart += DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragStart);
    drag->OnDragging += DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragging);
    drag->OnDragEnd += DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragEnd);
}

void PaintingDrawerOnDrag::UnbindInputListener() {
    if (!_drag) return;
    _drag->OnDragStart -= DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragStart);
    _drag->OnDragging -= DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragging);
    _drag->OnDragEnd -= DragHandler::FromMethod(this, &PaintingDrawerOnDrag::HandleDragEnd);
    _drag = nullptr;
}

void PaintingDrawerOnDrag::OnDestroy() {
    UnbindInputListener();
    PaintingDrawer::OnDestroy();
}

engine::Ray PaintingDrawerOnDrag::PointRay() const {
    // Initialize fills in a draw point, but SetDrawPoint can set it back to null, hence the
    // fallback here and in the handlers.
    const engine::Transform* point = _drawPoint ? _drawPoint.get() : transform();
    return engine::Ray(point->position(), point->forward());
}

void PaintingDrawerOnDrag::HandleDragStart(TBCommon::TBDrag*) {
    _handle = Utils::GetPaintingHandle();
    OnPaintingStart(_handle, _drawPoint ? *_drawPoint : *transform(), PointRay());
}

void PaintingDrawerOnDrag::HandleDragging(TBCommon::TBDrag*) {
    OnPainting(_handle, _drawPoint ? *_drawPoint : *transform(), PointRay());
}

void PaintingDrawerOnDrag::HandleDragEnd(TBCommon::TBDrag*) {
    OnPaintingEnd(_handle, _drawPoint ? *_drawPoint : *transform(), PointRay());
}

}  // namespace TB::Painting
