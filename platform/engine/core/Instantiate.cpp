/*
 * Copies an object tree in two passes. The first goes parent before children, makes the objects
 * and components of the copy and notes each pair in the map; the second has the copied components
 * remap their references through it. The second must wait for the first to end, since a component
 * may refer to one that is copied later. The copy's root stays inactive from before its components
 * are made until the last step.
 */
#include "engine/core/Instantiate.h"

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/RectTransform.h"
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

// A new object named `name` with the kind of transform `like` has, under `parent`.
GameObject* CreateLike(const Transform* like, std::string name, Transform* parent) {
    return RectTransform::Cast(like) ? GameObject::CreateUI(std::move(name), parent) : GameObject::Create(std::move(name), parent);
}

// A rect transform's placement against its parent's rect, which its local position follows.
void CopyRect(const Transform* from, Transform* to) {
    const RectTransform* rectFrom = RectTransform::Cast(from);
    RectTransform* rectTo = RectTransform::Cast(to);
    if (!rectFrom || !rectTo) return;
    rectTo->SetAnchors(rectFrom->anchorMin(), rectFrom->anchorMax());
    rectTo->SetPivot(rectFrom->pivot());
    rectTo->SetSizeDelta(rectFrom->sizeDelta());
    rectTo->SetAnchoredPosition3D(rectFrom->anchoredPosition3D());
}

// Copies what `original` holds below its own transform onto `copy`, then its children.
void CopyInto(const GameObject* original, GameObject* copy, InstantiateMap& map,
              std::vector<std::pair<const Component*, Component*>>& copied) {
    map.Add(original, copy);
    // Added by hand, because the loop below skips the transform: the copy got its own when it was
    // created.
    map.Add(original->transform(), copy->transform());
    copy->SetLayer(original->layer());
    copy->SetTag(original->tag());
    for (int i = 0; i < original->componentCount(); ++i) {
        const Component* component = original->GetComponentAt(i);
        if (component == original->transform()) continue;
        Component* clone = component->CloneInto(*copy);
        if (!clone) {
            const std::string type = TypeName(typeid(*component));
            // insert answers true only the first time a type name goes in, which limits the
            // warning to once per type.
            if (WarnedTypes().insert(type).second) {
                Debug::LogWarning("Instantiate: " + type + " cannot be copied; copies of '" + original->name() +
                                  "' go without it.");
            }
            // Left out of the map too, so a reference to this component maps to itself and keeps
            // pointing at the original.
            continue;
        }
        // A switched-off behaviour's copy is switched off before it could wake.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component); behaviour && !behaviour->enabled()) {
            static_cast<Behaviour*>(clone)->SetEnabled(false);
        }
        map.Add(component, clone);
        copied.emplace_back(component, clone);
    }
    const Transform* from = original->transform();
    for (int i = 0; i < from->childCount(); ++i) {
        const Transform* child = from->GetChild(i);
        GameObject* childCopy = CreateLike(child, child->gameObject()->name(), copy->transform());
        CopyRect(child, childCopy->transform());
        childCopy->transform()->SetLocalPosition(child->localPosition());
        childCopy->transform()->SetLocalRotation(child->localRotation());
        childCopy->transform()->SetLocalScale(child->localScale());
        // Sets only the child's own flag: the root is still inactive, so nothing wakes here.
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
    const Transform* from = original->transform();
    GameObject* copy = CreateLike(from, original->name() + "(Clone)", nullptr);
    copy->SetActive(false);
    Transform* to = copy->transform();
    if (parent && !worldPositionStays) {
        // The parent comes first, since the rect and local pose set below are relative to it.
        // Without rotation or scale, an original at local x 1 under a parent at x 5 lands at world
        // x 11 under a new parent at x 10; with worldPositionStays it stays at x 6.
        to->SetParent(parent, false);
        CopyRect(from, to);
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
    } else {
        CopyRect(from, to);
        to->SetPosition(from->position());
        to->SetRotation(from->rotation());
        // Scale is taken from the local value here too: local scale 1 under a parent of scale 2
        // gives a root copy of scale 1.
        to->SetLocalScale(from->localScale());
        if (parent) to->SetParent(parent, true);
    }
    std::vector<std::pair<const Component*, Component*>> copied;
    CopyInto(original, copy, map, copied);
    for (auto& [source, clone] : copied) clone->RemapReferences(map);
    // Must stay last: this is where the copied components may wake, with their references already
    // remapped. A copy of a switched-off original stays asleep.
    copy->SetActive(original->activeSelf());
    return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    InstantiateMap map;
    return Instantiate(original, parent, worldPositionStays, map);
}

}  // namespace engine
