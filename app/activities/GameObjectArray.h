#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// One list of objects, so that content can hold lists of lists.
struct GameObjectArray {
    std::vector<engine::Ref<engine::GameObject>> Array;

    engine::Ref<engine::GameObject>& operator[](std::size_t index) { return Array.at(index); }
    const engine::Ref<engine::GameObject>& operator[](std::size_t index) const { return Array.at(index); }
    int Length() const { return static_cast<int>(Array.size()); }
};
ENGINE_JSON_RECORD(GameObjectArray, Array)

}  // namespace TB::QL::Core
