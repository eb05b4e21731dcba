#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::QA {

// The first object named `name` below `root` (depth first, inactive ones included); null when none is.
inline engine::Transform* FindNamed(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        auto* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (auto* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

// The component T on the object named `name` below `root`; null when either is missing.
template <class T>
T* FindNamedComponent(engine::Transform* root, std::string_view name) {
    auto* found = FindNamed(root, name);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace TB::QL::QA
