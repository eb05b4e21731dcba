#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Utils {

// Each frame copies its target's world position, world rotation and local scale, as chosen.
class TransformFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    bool FollowPosition = false;
    bool FollowRotation = false;
    bool FollowScale = false;

protected:
    void Update() override;
};

}  // namespace TB::QL::Utils
