#include "engine/core/Instantiate.h"

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"

namespace engine {
namespace {

std::set<std::string>& WarnedTypes() {
    static std::set<std::string> types;
    static const StaticStateReset reset("engine::Instantiate", [] { types.clear(); });
    return types;
}

// Copies what `original` holds below its own transform onto `copy`, then its children.
void CopyInto(const GameObject* original, GameObject* copy, InstantiateMap& map,
              std::vector<std::pair<const Component*, Component*>>& copied) {
    map.Add(original, copy);
    map.Add(original->transform(), copy->transform());
    copy->SetLayer(original->layer());
    copy->SetTag(original->tag());
    for (int i = 0; i < original->componentCount(); ++i) {
        const Component* component = original->GetComponentAt(i);
        if (component == original->transform()) continue;
        Component* clone = component->CloneInto(*copy);
        if (!clone) {
            const std::string type = TypeName(typeid(*component));
            if (WarnedTypes().insert(type).second) {
                Debug::LogWarning("Instantiate: " + type + " cannot be copied; copies of '" + original->name() +
                                  "' go without it.");
            }
            continue;
        }
        map.Add(component, clone);
        copied.emplace_back(component, clone);
    }
    const Transform* from = original->transform();
    for (int i = 0; i < from->childCount(); ++i) {
        const Transform* child = from->GetChild(i);
        GameObject* childCopy = GameObject::Create(child->gameObject()->name(), copy->transform());
        childCopy->transform()->SetLocalPosition(child->localPosition());
        childCopy->transform()->SetLocalRotation(child->localRotation());
        childCopy->transform()->SetLocalScale(child->localScale());
        childCopy->SetActive(child->gameObject()->activeSelf());
        CopyInto(child->gameObject(), childCopy, map, copied);
    }
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays, InstantiateMap& map) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is missing.");
        return nullptr;
    }
    // Made inactive, so that no component of the copy wakes before all of them hold their settings.
    GameObject* copy = GameObject::Create(original->name() + "(Clone)");
    copy->SetActive(false);
    const Transform* from = original->transform();
    Transform* to = copy->transform();
    if (parent && !worldPositionStays) {
        to->SetParent(parent, false);
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
    } else {
        to->SetPosition(from->position());
        to->SetRotation(from->rotation());
        to->SetLocalScale(from->localScale());
        if (parent) to->SetParent(parent, true);
    }
    std::vector<std::pair<const Component*, Component*>> copied;
    CopyInto(original, copy, map, copied);
    for (auto& [source, clone] : copied) clone->RemapReferences(map);
    copy->SetActive(original->activeSelf());
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    InstantiateMap map;
    return Instantiate(original, parent, worldPositionStays, map);
}

}  // namespace engine
