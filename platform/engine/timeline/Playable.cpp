/*
 * Bounds-checked reads of a playable's inputs and their weights: an index out of range answers
 * null or 0.
 */
#include "engine/timeline/Playable.h"

namespace engine::timeline {

Playable* Playable::GetInput(int index) const {
    return index >= 0 && index < GetInputCount() ? _inputs[static_cast<size_t>(index)] : nullptr;
}

float Playable::GetInputWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace engine::timeline
