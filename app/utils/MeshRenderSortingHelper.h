#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace TB::QL::Common {

class MeshRenderSortingConfig;

// Gives the renderers of one model sorting orders by their depth inside the model: the depth
// range of the parts is spread over maxDegree orders around the middle of that range's size.
// Set up once when made, then late in each frame the parts marked AlwaysUpdate follow.
class MeshRenderSortingHelper : public engine::Behaviour {
public:
    int maxDegree = 10000;
    std::vector<MeshRenderSortingConfig*> configs;

    // Sets up every config and measures the depth range.
    void Setup();
    // All configs, or only those that always update.
    void UpdateSorting(bool onlyForUpdate);

protected:
    // Set up as it starts rather than as it wakes: scenes built in code fill its configs after
    // adding it.
    void Start() override;
    void LateUpdate() override;

private:
    float Depth(const MeshRenderSortingConfig& config) const;

    float setp = 0.0f;
    float center = 0.0f;
    float span = 0.0f;
};

}  // namespace TB::QL::Common
