#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine {

// The originals of a copied tree and their copies, for Component::RemapReferences.
class InstantiateMap {
public:
    // The copy of `original` when it is part of the copied tree, else `original` itself: a
    // reference to something outside the tree keeps pointing at it.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        const auto it = _copies.find(static_cast<const Object*>(original));
        return it == _copies.end() ? original : static_cast<T*>(it->second);
    }
    void Add(const Object* original, Object* copy) { _copies[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// Copies a scene object and its children, as a prefab instance is made from its template:
// names (the copy's root gets "(Clone)" appended), active flags, layers, tags, local poses (a
// rect transform with its anchors, pivot and size) and the components that can be copied
// (Component::CloneInto: every field of a type that declares them with ENGINE_FIELDS, or what a
// hand-written CloneInto copies; a behaviour's enabled flag too; one that cannot be copied is
// left out, with a warning once per type). No component of the copy wakes before all are in place.
//
// Without a parent the copy is a root of the active scene at the original's world position and
// rotation. With a parent it keeps the original's local pose under it, or its world pose when
// worldPositionStays. A missing original is refused with an error and answers none.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// The same, filling `map` with every original and its copy.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays, InstantiateMap& map);

// The copy of a component: its object is copied, and the answer is the copy of the component
// (none when its type cannot be copied).
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!original) {
        Instantiate(static_cast<const GameObject*>(nullptr));  // refused with its error line
        return nullptr;
    }
    InstantiateMap map;
    if (!Instantiate(original->gameObject(), parent, worldPositionStays, map)) return nullptr;
    T* copy = map.Map(const_cast<T*>(original));
    return copy == original ? nullptr : copy;
}

}  // namespace engine
