#include "TBFramework/common/Input/TBDrag2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "engine/physics2d/Rigidbody2D.h"

namespace TBCommon {

engine::Rigidbody2D* TBDrag2D::myRigidbody() {
    if (!_lookedUp) {
        _rigidbody = GetComponent<engine::Rigidbody2D>();
        _lookedUp = true;
    }
    return _rigidbody.get();
}

void TBDrag2D::Awake() {
    TBDrag::Awake();
    if (!dragOnPlane) return;
    dragAreaController.dragOnPlane = true;
    if (HasPlane()) return;
    InstantiateDragPlane();
    if (auto* plane = dragAreaController.fallbackPlane.get()) plane->transform()->SetParent(transform()->parent(), true);
}

void TBDrag2D::SetMode(TBDragModeType type) { SetModeWith(type, TBDragModeType::MoveTransform); }

}  // namespace TBCommon
