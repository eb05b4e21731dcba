#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"

namespace engine {

class Runtime;
class Transform;

// A named node of the scene with a Transform, an active flag, a layer, a tag and an ordered
// list of components. Owned by the engine: make one with Create, end it with Destroy. Main
// thread only.
//
// Changing the tree from lifecycle callbacks (Awake, OnEnable, Start, OnDisable, OnDestroy).
// The engine walks objects while it runs these, so each change is either safe at once or
// refused with an error that says what to do instead:
//   Create (a child)   at once; under a parent being destroyed it is refused and the object is
//                      made a root of that parent's scene instead
//   SetParent          at once; refused for an object being destroyed, into a parent being
//                      destroyed, and when it would activate an object while it is being
//                      deactivated (its own OnDisable)
//   SetActive          at once; activating is refused while the object is being deactivated or
//                      destroyed (deactivating during activation is fine: the activation stops)
//   AddComponent       at once; on an object being destroyed the component gets no callbacks
//                      and goes with the object (a warning says so)
//   Destroy            always at the end of the frame
//   DestroyImmediate   deferred to the end of the frame inside Awake, OnEnable, OnDisable and
//                      OnDestroy (a warning says so); at once from Start, Update and routines
// Children moved, added or reordered while a parent activates or deactivates its children are
// each updated once, in their new place.
class GameObject : public Object {
public:
    // A new active root object in the active scene, or a child of `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a RectTransform in place of the Transform, at its anchors: a UI object.
    static GameObject* CreateUI(std::string name = "New Game Object", Transform* parent = nullptr);

    Transform* transform() const { return _transform; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    Scene scene() const;

    // Components of a type share one pool; a behaviour joins only the update lists of the
    // per-frame methods its type defines.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto component = detail::MakePooled<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static constexpr uint8_t lists = detail::BehaviourListsOf<T>();
            raw->EngineState().lists = lists;
        }
        AttachComponent(detail::Owned<Component>(component.release()));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }
    // Depth first: this object, then its children in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&found](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitDepthFirst(includeInactive, [&result](const GameObject* go) {
            go->AppendComponents(result);
            return true;
        });
        return result;
    }
    // This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Calls the handlers registered for `method` on every component of this object; logs an
    // error when none has one and a receiver is required.
    bool SendMessage(const std::string& method, const std::string& value = "", bool requireReceiver = true);

    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const { return _components.at(static_cast<size_t>(index)).get(); }

    // The first active object with this name, or with this path ("Root/Child"; a leading "/"
    // anchors the path at a root object).
    static GameObject* Find(std::string_view nameOrPath);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitAll(includeInactive, [&found](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        VisitAll(includeInactive, [&result](const GameObject* go) {
            go->AppendComponents(result);
            return true;
        });
        return result;
    }

    ~GameObject() override;

private:
    friend class Runtime;
    friend class Transform;
    friend class Behaviour;
    friend class Component;
    friend class RectTransform;
    template <class T, class... Args>
    friend detail::Owned<T> detail::MakePooled(Args&&... args);

    GameObject() = default;

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }

    // Visits this object and its descendants, parent before children; `visit` answers false to stop.
    template <class F>
    bool VisitDepthFirst(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeInHierarchy) return true;
        if (!visit(this)) return false;
        const int count = ChildCount();
        for (int i = 0; i < count; ++i) {
            if (!ChildAt(i)->VisitDepthFirst(includeInactive, visit)) return false;
        }
        return true;
    }
    template <class F>
    static void VisitAll(bool includeInactive, F&& visit) {
        for (GameObject* root : AllRoots()) {
            if (!root->VisitDepthFirst(includeInactive, visit)) return;
        }
    }
    static std::vector<GameObject*> AllRoots();

    GameObject* Parent() const;
    int ChildCount() const;
    GameObject* ChildAt(int index) const;

    // Puts `fresh` where the Transform is (same parent, sibling place, children and local
    // values) and ends the old one; for RectTransform::Ensure.
    Transform* ReplaceTransform(detail::Owned<Transform> fresh);
    void AttachComponent(detail::Owned<Component> component);
    void RemoveComponent(Component* component);
    // Runs the activation or deactivation callbacks of this subtree.
    void UpdateActiveInHierarchy();
    void Activate();
    void Deactivate();
    void UpdateChildren(Runtime& runtime, bool activating);
    // False, with the reason logged, while this object is being deactivated or destroyed.
    bool CanActivate() const;

    std::vector<detail::Owned<Component>> _components;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _deactivating = false;  // its Deactivate runs: OnDisable callbacks may be on the stack
    int _layer = 0;
    std::string _tag = "Untagged";
    int _sceneHandle = 0;  // roots only; children belong to their root's scene
    size_t _registryIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject()->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject()->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject()->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject()->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject()->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"
