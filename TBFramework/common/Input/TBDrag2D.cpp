/*
 * Ties the shared drag logic to a 2D object: it finds the Rigidbody2D, readies the drag area on
 * waking and carries settings and area over to copies. CopyUnlistedFrom first takes the original's
 * values, then RemapUnlisted points the references it copied at the copied tree. _madePlane links
 * both to Awake by telling a plane made here from one that was given.
 */
#include "TBFramework/common/Input/TBDrag2D.h"

#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Math/TBPlane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace TBCommon {

engine::Rigidbody2D* TBDrag2D::myRigidbody() {
    // The flag, not the pointer, marks the lookup as done, so an object without a body is searched
    // once and a body added later is not picked up.
    if (!_lookedUp) {
        _rigidbody = GetComponent<engine::Rigidbody2D>();
        _lookedUp = true;
    }
    return _rigidbody.get();
}

void TBDrag2D::Awake() {
    // Set before the base class wakes, replacing whatever mode the settings were constructed with.
    if (turns) settings->dragModeType = TBDragModeType::RotateTransform;
    TBDrag::Awake();
    if (!dragOnPlane) return;
    dragAreaController.dragOnPlane = true;
    if (HasPlane()) return;
    InstantiateDragPlane();
    _madePlane = true;
    // Beside the object rather than under it, so that dragging the object does not carry its own
    // plane along.
    if (auto* plane = dragAreaController.fallbackPlane.get()) plane->transform()->SetParent(transform()->parent(), true);
}

void TBDrag2D::CopyUnlistedFrom(const TBDrag2D& from) {
    *settings = *from.settings;
    const TBDragAreaController2D& area = from.dragAreaController;
    dragAreaController.dragColliders = area.dragColliders;
    dragAreaController.maxRayHitCapacity = area.maxRayHitCapacity;
    dragAreaController.fallbackPlane = area.fallbackPlane;
    dragAreaController.dragOnPlane = area.dragOnPlane;
    dragAreaController.preferClosest = area.preferClosest;
    dragAreaController.rayDistance = area.rayDistance;
    dragAreaController.rayMask = area.rayMask;
    _madePlane = from._madePlane;
}

void TBDrag2D::RemapUnlisted(const engine::InstantiateMap& map) {
    for (auto& receiver : settings->raycastReceivers) receiver = engine::Ref<TBRaycastReceiver>(map.Map(receiver.get()));
    for (auto& collider : dragAreaController.dragColliders) collider = engine::Ref<engine::Collider2D>(map.Map(collider.get()));
    TBPlane* plane = dragAreaController.fallbackPlane.get();
    TBPlane* mapped = map.Map(plane);
    // Say the original made plane P outside the copied tree: P maps to itself, so the copy drops
    // it, clears the flag, and its Awake finds no plane and makes one. A plane that was given,
    // with the flag false, stays shared.
    if (_madePlane && mapped == plane) mapped = nullptr;
    dragAreaController.fallbackPlane = mapped;
    _madePlane = _madePlane && mapped;
}

void TBDrag2D::SetMode(TBDragModeType type) { SetModeWith(type, TBDragModeType::MoveTransform); }

}  // namespace TBCommon
