#pragma once

#include "app/activities/MoveBehaviour.h"

namespace TB::QL::Core {

// A straight world move onto the target at moveSpeed units a second; control passes on on
// arrival. No path, start pose, turn or scale.
class SpeedBasedMoveBehaviour : public MoveBehaviour {
public:
    float moveSpeed = 0.0f;

protected:
    void StartMove() override;

private:
    ENGINE_DERIVED_FIELDS(MoveBehaviour, moveSpeed)
};

}  // namespace TB::QL::Core
