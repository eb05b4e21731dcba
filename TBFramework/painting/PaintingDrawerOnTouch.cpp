/*
 * Turns touches into painting strokes, one per finger. Touch down takes a new handle and files it
 * under the finger id, touching looks it up to continue that stroke, and touch up removes it and
 * ends the stroke. Every step casts its ray through RayFor, from the chosen camera or else the
 * main one.
 */
#include "TBFramework/painting/PaintingDrawerOnTouch.h"

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "TBFramework/painting/PaintingUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

namespace TB::Painting {

namespace {
using TouchHandler = engine::Delegate<void(TBCommon::TBTouch*)>;
}

void PaintingDrawerOnTouch::Initialize() {
    PaintingDrawer::Initialize();
    // The input events are static and outlive this object, so _bound keeps a repeated Initialize
    // from subscribing twice and tells UnbindInputListener whether there is anything to remove.
    if (_bound) return;
    TBCommon::TBInput::Instance();
    TBCommon::TBInput::OnTouchDown += TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouchDown);
    TBCommon::TBInput::OnTouching += TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouching);
    TBCommon::TBInput::OnTouchUp += TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouchUp);
    _bound = true;
}

void PaintingDrawerOnTouch::UnbindInputListener() {
    if (!_bound) return;
    TBCommon::TBInput::OnTouchDown -= TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouchDown);
    TBCommon::TBInput::OnTouching -= TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouching);
    TBCommon::TBInput::OnTouchUp -= TouchHandler::FromMethod(this, &PaintingDrawerOnTouch::HandleTouchUp);
    _bound = false;
}

void PaintingDrawerOnTouch::OnDestroy() {
    UnbindInputListener();
    PaintingDrawer::OnDestroy();
}

// Returns false and leaves ray untouched when there is neither a chosen nor a main camera; the
// handlers then skip the event.
bool PaintingDrawerOnTouch::RayFor(const TBCommon::TBTouch& touch, engine::Ray& ray) const {
    const engine::Camera* camera = _cameraToUse ? _cameraToUse.get() : engine::Camera::main();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(engine::Vector3(touch.touchPosition.x, touch.touchPosition.y, 0.0f));
    return true;
}

void PaintingDrawerOnTouch::HandleTouchDown(TBCommon::TBTouch* touch) {
    engine::Ray ray;
    if (!touch || !RayFor(*touch, ray)) return;
    const int handle = Utils::GetPaintingHandle();
    // A second touch down with the same finger id replaces the earlier handle, so the map holds at
    // most one stroke per finger.
    _handles[touch->fingerId] = handle;
    // Needs no null check: RayFor has just succeeded with the same choice of camera.
    const engine::Camera* camera = _cameraToUse ? _cameraToUse.get() : engine::Camera::main();
    OnPaintingStart(handle, *camera->transform(), ray);
}

void PaintingDrawerOnTouch::HandleTouching(TBCommon::TBTouch* touch) {
    engine::Ray ray;
    if (!touch) return;
    auto handle = _handles.find(touch->fingerId);
    // A finger without an entry, such as one that went down while there was no camera, does not
    // start painting halfway through its touch.
    if (handle == _handles.end() || !RayFor(*touch, ray)) return;
    const engine::Camera* camera = _cameraToUse ? _cameraToUse.get() : engine::Camera::main();
    OnPainting(handle->second, *camera->transform(), ray);
}

void PaintingDrawerOnTouch::HandleTouchUp(TBCommon::TBTouch* touch) {
    engine::Ray ray;
    if (!touch) return;
    auto handle = _handles.find(touch->fingerId);
    if (handle == _handles.end()) return;
    // The id is copied out first because erase invalidates the iterator. Erasing comes before the
    // camera check, so a lifted finger leaves no entry behind even when no ray can be made.
    const int id = handle->second;
    _handles.erase(handle);
    if (!RayFor(*touch, ray)) return;
    const engine::Camera* camera = _cameraToUse ? _cameraToUse.get() : engine::Camera::main();
    OnPaintingEnd(id, *camera->transform(), ray);
}

}  // namespace TB::Painting
