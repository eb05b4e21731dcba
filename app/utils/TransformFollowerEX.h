#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Utils {

// Each frame copies chosen axes of its target's pose. Position and rotation follow only while x
// or y of the position does; scale follows when any scale axis does, x made positive with
// AbsoluteScaleX.
class TransformFollowerEX : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    bool PosX = false, PosY = false, PosZ = false;
    bool RotX = false, RotY = false, RotZ = false;
    bool ScaleX = false, ScaleY = false, ScaleZ = false;
    bool AbsoluteScaleX = false;

    // Position x and y, rotation about z, scale x and y with x kept positive.
    void setAsNormal();

protected:
    void Update() override;
};

}  // namespace TB::QL::Utils
