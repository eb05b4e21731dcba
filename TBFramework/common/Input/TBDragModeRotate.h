#pragma once

#include "TBFramework/common/Input/TBDragMode.h"

namespace TBCommon {

// Turns the transform about the surface normal by the angle the target sweeps around the object
// (scaled by rotationSpeed), easing towards the accumulated turn every frame.
class TBDragModeRotate : public TBDragMode {
public:
    explicit TBDragModeRotate(TBDrag* drag) : TBDragMode(drag, TBDragModeType::RotateTransform) {}

    bool HasTbUpdate() override { return true; }
    void TBUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
    void StopDragging() override;

    std::optional<engine::Vector3> lastTargetPosition;
    std::optional<engine::Quaternion> targetRotation;
};

}  // namespace TBCommon
