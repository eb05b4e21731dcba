#include "TBFramework/common/Input/TBDrag2D.h"

#include "engine/core/GameObject.h"

#include "engine/physics2d/Rigidbody2D.h"

namespace TBCommon {

engine::Rigidbody2D* TBDrag2D::myRigidbody() {
    if (!_lookedUp) {
        _rigidbody = GetComponent<engine::Rigidbody2D>();
        _lookedUp = true;
    }
    return _rigidbody.get();
}

void TBDrag2D::SetMode(TBDragModeType type) { SetModeWith(type, TBDragModeType::MoveTransform); }

}  // namespace TBCommon
