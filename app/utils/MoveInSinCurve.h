#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Utils {

// A sine wave running along world x that carries objects: each frame, after all other per-frame
// work, every attached object sits on the wave at its x and tilts with its slope. Main thread
// only.
class MoveInSinCurve : public engine::Behaviour {
public:
    float WaveHeight = 1.0f;
    float WaveLength = 1.0f;
    float WorldYOffset = 0.0f;
    float WaveSpeed = 0.0f;
    float gizmosLength = 1.0f;
    bool alwaysShowGizmos = false;

    void AddSurfingObject(engine::Transform* object);
    void RemoveSurfingObject(engine::Transform* object);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::Transform>> attachedObjects;
    float currentOffset = 0.0f;
    float currentHeight = 0.0f;
    float halfLength = 0.0f;
};

}  // namespace TB::QL::Utils
