#pragma once

#include "TBFramework/common/Input/TBDragMode.h"

namespace TBCommon {

// Moves the transform a share of the way to the target every frame (moveSpeed × 10 per second,
// never past it), turning it to face along the surface normal when the settings ask for that.
class TBDragModeMoveTransform : public TBDragMode {
public:
    explicit TBDragModeMoveTransform(TBDrag* drag) : TBDragMode(drag, TBDragModeType::MoveTransform) {}

    bool HasTbUpdate() override { return true; }
    void TBUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
};

}  // namespace TBCommon
