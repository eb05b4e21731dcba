#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::MainHub {

// The hub's clouds around a centre: it only records, when it first runs, how far each cloud is
// from the centre; it moves nothing.
class MainHubClouds : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rotateCenter;
    float maxAngle = 0.0f;
    std::vector<engine::Ref<engine::Transform>> clouds;

    const std::vector<float>& Distances() const { return _distances; }

protected:
    void Start() override;

private:
    std::vector<float> _distances;
};

}  // namespace TB::QL::MainHub
