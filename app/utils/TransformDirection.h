#pragma once

#include "app/utils/DataStatistics.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Utils {

// Makes an object face the way it moves along x: late in each frame its x scale turns positive
// or negative by the mean of its last three steps; while it does not move along x it keeps its
// facing.
class TransformDirection : public engine::Behaviour {
protected:
    void Start() override;
    void LateUpdate() override;

private:
    DataStatistics<float> ds{3};
    engine::Vector3 lastPosition;
};

}  // namespace TB::QL::Utils
