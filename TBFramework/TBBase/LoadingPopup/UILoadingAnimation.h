#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace TB::Base::Utilities {

// Spins the loading overlay's circle: _speed degrees per fixed step about the axis that points
// from the screen towards the viewer.
class UILoadingAnimation : public engine::Behaviour {
public:
    float _speed = 1.0f;
    engine::Ref<engine::Transform> _circleGroup;

protected:
    void FixedUpdate() override;
};

}  // namespace TB::Base::Utilities
