#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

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

// A copy of the UI template `name` under `parent`; null, with an error line naming `owner`, when
// the template is missing.
inline engine::GameObject* InstantiateTemplate(const char* name, const char* owner, engine::Transform* parent = nullptr) {
    const auto* prefab = engine::Resources::LoadPrefab(name);
    auto* object = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!object) engine::Debug::LogError(std::string(owner) + ": the template " + name + " is missing.");
    return object;
}

}  // namespace TB::QL::QA
