#pragma once

#include "TBFramework/common/Input/TBDragMode.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class Rigidbody2D;
}  // namespace engine

namespace TBCommon {

// Drives the physics body towards the target every physics step by setting its velocity (and
// its spin towards the surface normal when asked); gravity is off while dragging, and the
// release speed and spin are capped when the drag ends.
class TBDragModeMovePhysics : public TBDragMode {
public:
    explicit TBDragModeMovePhysics(TBDrag* drag, TBDragModeType type = TBDragModeType::MovePhysics);

    bool HasTBFixedUpdate() override { return true; }
    void TBFixedUpdate(std::optional<engine::Vector3> targetPosition, std::optional<engine::Vector3> targetNormal) override;
    void StartDragging() override;
    void StopDragging() override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    bool gravityActivatedBeforeDrag = false;
    float gravityScaleBeforeDrag = 0.0f;

protected:
    // Sets the body's spin (radians per second; a 2D body gets the z part).
    void SetSpin(const engine::Vector3& omega);
};

}  // namespace TBCommon
