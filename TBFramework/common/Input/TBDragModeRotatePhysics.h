#pragma once

#include "TBFramework/common/Input/TBDragModeMovePhysics.h"

namespace TBCommon {

// The rotate mode through the physics body: every physics step the body's spin is set to turn it
// towards the accumulated turn.
class TBDragModeRotatePhysics : public TBDragModeMovePhysics {
public:
    explicit TBDragModeRotatePhysics(TBDrag* drag);

    void TBFixedUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
    void StopDragging() override;

    std::optional<engine::Vector3> lastTargetPosition;
    std::optional<engine::Quaternion> targetRotation;
};

}  // namespace TBCommon
