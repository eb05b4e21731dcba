/*
 * Builds a controller's layers, states and parameters by appending to vectors, and finds states by
 * linear scan.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace engine {

const AnimatorState* AnimatorControllerLayer::Find(std::string_view stateName) const {
    for (const AnimatorState& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

// Hashes are recomputed on each call, and the first state matching either form wins.
const AnimatorState* AnimatorControllerLayer::Find(int hash) const {
    for (const AnimatorState& state : states)
        if (Animator::StringToHash(state.name) == hash || Animator::StringToHash(name + "." + state.name) == hash) return &state;
    return nullptr;
}

// The returned reference dangles once adding a later layer makes the vector reallocate.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorControllerLayer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    // The new layer is already counted, so size 1 means the first.
    layer.defaultWeight = layers.size() == 1 ? 1.0f : 0.0f;
    return layer;
}

// Creates missing layers first: layer 2 on an empty controller adds "Base Layer", "Layer 1" and
// "Layer 2".
AnimatorState& AnimatorController::AddState(int layer, std::string stateName, std::shared_ptr<const AnimationClip> motion) {
    while (static_cast<int>(layers.size()) <= layer) AddLayer(layers.empty() ? "Base Layer" : "Layer " + std::to_string(layers.size()));
    AnimatorState& state = layers[static_cast<size_t>(layer)].states.emplace_back();
    state.name = std::move(stateName);
    state.motion = std::move(motion);
    return state;
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type) {
    AnimatorControllerParameter& parameter = parameters.emplace_back();
    parameter.name = std::move(parameterName);
    parameter.type = type;
}

}  // namespace engine
