#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Common {

// Drifts a row of clouds sideways at its speed; a cloud that passes the right border comes back
// in at the left one.
class CloudAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> clouds;
    engine::Ref<engine::Transform> leftBoarder;
    engine::Ref<engine::Transform> rightBoarder;
    float speed = 0.0f;

protected:
    void Update() override;

private:
    engine::Vector3 velocity;
};

}  // namespace TB::QL::Common
