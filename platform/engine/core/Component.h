#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class InstantiateMap;
class Transform;

// Base of everything attached to a GameObject. Routines started on a component stop when its
// GameObject is deactivated or destroyed (not when only the component is disabled).
class Component : public Object {
public:
    GameObject* gameObject() const { return EngineState().gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait, in constant time however many run.
    // Refused (empty handle, error logged) while the GameObject is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Runs the handler this component registered for `method`; false when it has none.
    bool ReceiveMessage(const std::string& method, const std::string& value);

    ~Component() override;

    // Instantiate copies a component through these (see Instantiate.h): CloneInto adds a copy of
    // it with its settings to `copy` (not yet awake) and answers it, or answers none when the
    // type cannot be copied; RemapReferences then points the copy's references to objects of the
    // copied tree at their copies. ENGINE_FIELDS (Fields.h) writes both from a type's declared
    // fields; types without declared fields may still write them by hand.
    virtual Component* CloneInto(GameObject& /*copy*/) const { return nullptr; }
    virtual void RemapReferences(const InstantiateMap& /*map*/) {}

protected:
    Component() = default;

    // Messages by method name (native code answers this way): see GameObject::SendMessage.
    void RegisterMessageHandler(std::string method, std::function<void(const std::string&)> handler) {
        Record().messageHandlers.emplace_back(std::move(method), std::move(handler));
    }

    // Once, when the GameObject is (or first becomes) active.
    virtual void Awake() {}
    // Once, when destroyed after having been awoken.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;

    // The scheduler's list of this component's routines.
    uint32_t* Routines() const { return &EngineState().routines; }
};

}  // namespace engine
