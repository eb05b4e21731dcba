#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// One list of transforms, so that content can hold lists of lists.
struct TransformArray {
    std::vector<engine::Ref<engine::Transform>> Array;

    engine::Ref<engine::Transform>& operator[](std::size_t index) { return Array.at(index); }
    const engine::Ref<engine::Transform>& operator[](std::size_t index) const { return Array.at(index); }
    int Length() const { return static_cast<int>(Array.size()); }
};
ENGINE_JSON_RECORD(TransformArray, Array)

}  // namespace TB::QL::Core
