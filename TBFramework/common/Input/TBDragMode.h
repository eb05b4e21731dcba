#pragma once

#include <optional>

#include "TBFramework/common/Input/TBDragSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TBCommon {

class TBDrag;

// How a dragged object follows its target: each mode moves or turns the transform every frame,
// or drives the physics body every physics step. Targets and normals may be missing (none).
class TBDragMode {
public:
    TBDragMode(TBDrag* drag, TBDragModeType type) : drag(drag), dragModeType(type) {}
    virtual ~TBDragMode() = default;

    virtual bool HasTbUpdate() { return false; }
    virtual bool HasTBFixedUpdate() { return false; }
    virtual void TBUpdate(std::optional<engine::Vector3> /*targetPosition*/, std::optional<engine::Vector3> /*targetNormal*/) {}
    virtual void TBFixedUpdate(std::optional<engine::Vector3> /*targetPosition*/,
                               std::optional<engine::Vector3> /*targetNormal*/) {}
    virtual void StartDragging() {}
    virtual void StopDragging() {}

    TBDrag* drag;
    TBDragModeType dragModeType;

protected:
    // The velocity that moves the object towards the target this frame or step, never past it.
    engine::Vector3 GetTargetVelocity(const engine::Vector3& target) const;
    // Radians per second that turn the object's forward axis towards the reverse of the normal.
    engine::Vector3 GetTargetAngularVelocity(const engine::Vector3& normal) const;
    // Radians per second that turn the object towards the rotation.
    engine::Vector3 GetTargetAngularVelocity(const engine::Quaternion& targetRotation) const;
    // The rotate modes' turn: the target rotation grows by the angle swept about the normal.
    void AccumulateTurn(std::optional<engine::Vector3>& lastTargetPosition, std::optional<engine::Quaternion>& targetRotation,
                        const engine::Vector3& target, const engine::Vector3& normal) const;
};

class TBDragModeIdle : public TBDragMode {
public:
    explicit TBDragModeIdle(TBDrag* drag) : TBDragMode(drag, TBDragModeType::Idle) {}
};

}  // namespace TBCommon
