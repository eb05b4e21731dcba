/*
 * Gives the shared drag logic its 3D body, searched for once even when absent, and idles on mode
 * values outside the enumeration.
 */
#include "TBFramework/common/Input/TBDrag3D.h"

#include "engine/core/GameObject.h"

#include "engine/physics/Rigidbody.h"

namespace TBCommon {

engine::Rigidbody* TBDrag3D::myRigidbody() {
    if (!_lookedUp) {
        _rigidbody = GetComponent<engine::Rigidbody>();
        _lookedUp = true;
    }
    return _rigidbody.get();
}

void TBDrag3D::SetMode(TBDragModeType type) { SetModeWith(type, TBDragModeType::Idle); }

}  // namespace TBCommon
