#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a GameObject. Routines started on a component stop when its
// GameObject is deactivated or destroyed (not when only the component is disabled).
class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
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

    // Runs the routine at once up to its first wait. Refused (empty handle, error logged) while
    // the GameObject is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Component() = default;

    // Once, when the GameObject is (or first becomes) active.
    virtual void Awake() {}
    // Once, when destroyed after having been awoken.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    std::vector<detail::RoutineId> _routines;
};

}  // namespace engine
