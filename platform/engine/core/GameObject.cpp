/*
 * Keeps a GameObject's active state, components and Transform consistent while callbacks run in
 * the middle of the work. SetActive and changes of the parent's state meet in
 * UpdateActiveInHierarchy, which runs Activate or Deactivate when the wanted state differs from
 * the current one. Both handle this object's components first and then reach the children through
 * UpdateChildren. Parent and child links live in the Transform, so tree questions go through it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"
#include "engine/text/Split.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current()->NewGameObject(std::move(name), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name), parent);
    RectTransform::Ensure(go)->SetAnchoredPosition3D(Vector3::zero());
    return go;
}

GameObject::~GameObject() {
    // Components go in reverse order so the Transform, first added, goes last.
    while (!_components.empty()) _components.pop_back();
}

Scene GameObject::scene() const {
    // Only the root's handle counts, so an object moved under another parent reports that tree's
    // scene at once.
    const GameObject* root = this;
    while (root->Parent()) root = root->Parent();
    return Scene(root->_sceneHandle);
}

GameObject* GameObject::Parent() const {
    auto* parent = _transform->parent();
    return parent ? parent->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return _transform->childCount(); }

GameObject* GameObject::ChildAt(int index) const { return _transform->GetChild(index)->gameObject(); }

std::vector<GameObject*> GameObject::AllRoots() { return Runtime::Current()->AllRoots(); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Refused before _activeSelf changes, so a failed request leaves nothing behind that a later
    // parent change could act on.
    if (active && !CanActivate()) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
    _transform->Changed(Transform::Change::Active);
}

bool GameObject::CanActivate() const {
    if (_destroying) {
        Debug::LogError("GameObject '" + name() + "' can't be activated while it is being destroyed.");
        return false;
    }
    if (_deactivating) {
        Debug::LogError("GameObject '" + name() +
                        "' can't be activated while it is being deactivated (from OnDisable); activate it later, "
                        "from Start, Update or a routine.");
        return false;
    }
    return true;
}

// An object is active when its own flag and its parent's state are both true. One switched on
// under an inactive parent stays inactive, so no callback runs and its children are not visited.
void GameObject::UpdateActiveInHierarchy() {
    const GameObject* parent = Parent();
    const bool shouldBeActive = _activeSelf && (parent == nullptr || parent->_activeInHierarchy);
    if (shouldBeActive == _activeInHierarchy) return;
    if (shouldBeActive) {
        // Checked here too, because a parent's activation reaches this object without going
        // through SetActive.
        if (!CanActivate()) return;
        Activate();
    } else {
        Deactivate();
    }
}

void GameObject::Activate() {
    auto* runtime = Runtime::Current();
    const Runtime::TreeChange change(*runtime);
    _activeInHierarchy = true;
    // The size is read anew each pass, so a component added by a callback is reached as well.
    // AttachComponent has already awoken it, and the awoken and enabled flags keep it from getting
    // Awake or OnEnable twice.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_activeInHierarchy) return;  // a callback deactivated this object again
        Component* component = _components[i].get();
        if (!component->EngineState().awoken) {
            component->EngineState().awoken = true;
            CatchAndLog([component] { component->Awake(); });
        }
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour && behaviour->enabled() && !behaviour->isActiveAndEnabled() && _activeInHierarchy) {
            behaviour->EngineState().enabledState = true;
            runtime->OnBehaviourEnabled(behaviour);
            CatchAndLog([behaviour] { behaviour->OnEnable(); });
        }
    }
    UpdateChildren(*runtime, true);
}

void GameObject::Deactivate() {
    auto* runtime = Runtime::Current();
    const Runtime::TreeChange change(*runtime);
    _activeInHierarchy = false;
    // Stays set until the children are done, so an OnDisable anywhere below cannot switch this
    // object back on halfway; CanActivate refuses it.
    _deactivating = true;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        // Comes before the enabled test, since a disabled component may still have running
        // routines.
        component->StopAllCoroutines();
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour && behaviour->isActiveAndEnabled()) {
            behaviour->EngineState().enabledState = false;
            runtime->OnBehaviourDisabled(behaviour);
            CatchAndLog([behaviour] { behaviour->OnDisable(); });
        }
    }
    UpdateChildren(*runtime, false);
    _deactivating = false;
}

void GameObject::UpdateChildren(Runtime& runtime, bool activating) {
    // Over a snapshot: callbacks may move, add or reorder children meanwhile. A child that left
    // is no longer this object's to update; one that came got its state as it came.
    auto& walk = runtime._childWalk;
    // The buffer is shared as a stack by nested calls. If this call holds slots 0 to 2, a child's
    // call starts at 3, adds its own children there and cuts back to 3. Indexes are used since
    // growth may move the storage.
    const size_t begin = walk.size();
    for (Transform* child : _transform->_children) walk.push_back(child->gameObject());
    const size_t end = walk.size();
    for (size_t i = begin; i < end; ++i) {
        if (_activeInHierarchy != activating) break;  // a callback deactivated this object again
        GameObject* child = walk[i];
        if (child->Parent() == this) child->UpdateActiveInHierarchy();
    }
    walk.resize(begin);
}

void GameObject::AttachComponent(detail::Owned<Component> component) {
    Component* raw = component.get();
    raw->EngineState().gameObject = this;
    _components.push_back(std::move(component));
    if (_destroying) {
        Debug::LogWarning("A component was added to '" + name() +
                          "' while it is being destroyed: it gets no Awake or OnEnable and goes with the object.");
        return;
    }
    // Awake is left to Activate, which will find the awoken flag still unset.
    if (!_activeInHierarchy) return;
    auto* runtime = Runtime::Current();
    const Runtime::TreeChange change(*runtime);
    raw->EngineState().awoken = true;
    CatchAndLog([raw] { raw->Awake(); });
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour && behaviour->enabled() && !behaviour->isActiveAndEnabled() && _activeInHierarchy &&
        !raw->IsDestroyRequested()) {
        behaviour->EngineState().enabledState = true;
        runtime->OnBehaviourEnabled(behaviour);
        CatchAndLog([behaviour] { behaviour->OnEnable(); });
    }
}

bool GameObject::SendMessage(const std::string& method, const std::string& value, bool requireReceiver) {
    bool received = false;
    // The call stands left of ||, so later components get the message even after one has handled
    // it.
    for (size_t i = 0; i < _components.size(); ++i) received = _components[i]->ReceiveMessage(method, value) || received;
    if (!received && requireReceiver) Debug::LogError("SendMessage " + method + " has no receiver!");
    return received;
}

// Swaps in a fresh Transform with the same local values, parent, sibling index and children. All
// links are moved first, because overwriting the slot destroys the old one. Reusing that slot
// keeps the Transform's place in the order the destructor relies on.
Transform* GameObject::ReplaceTransform(detail::Owned<Transform> fresh) {
    Transform* old = _transform;
    Transform* raw = fresh.get();
    raw->EngineState().gameObject = this;
    raw->EngineState().awoken = true;
    raw->_localPosition = old->_localPosition;
    raw->_localRotation = old->_localRotation;
    raw->_localScale = old->_localScale;
    raw->_parent = old->_parent;
    if (old->_parent) std::replace(old->_parent->_children.begin(), old->_parent->_children.end(), old, raw);
    raw->_children = std::move(old->_children);
    for (Transform* child : raw->_children) child->_parent = raw;
    _transform = raw;
    for (auto& component : _components) {
        if (component.get() == old) {
            component = std::move(fresh);  // the old Transform ends here
            break;
        }
    }
    return raw;
}

// Erasing ends the component at once, and this function sends no OnDisable or OnDestroy; an
// unknown pointer is ignored.
void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const detail::Owned<Component>& c) { return c.get() == component; });
    if (it != _components.end()) _components.erase(it);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        VisitAll(false, [&](const GameObject* go) {
            if (go->name() == nameOrPath) found = const_cast<GameObject*>(go);
            return found == nullptr;
        });
        return found;
    }
    const bool anchored = nameOrPath.front() == '/';
    const auto parts = Split(nameOrPath, "/", SplitEmpty::Skip);
    if (parts.empty()) return nullptr;
    // For "/A/B/C" the parts are A, B and C, and rest becomes "B/C", looked up below an object
    // named A.
    std::string rest;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (!rest.empty()) rest += '/';
        rest += parts[i];
    }
    GameObject* found = nullptr;
    auto tryFrom = [&](const GameObject* go) {
        // True means keep looking: another object with the same first name may hold the path when
        // this one lacks it or its target is inactive.
        if (go->name() != parts[0]) return true;
        Transform* target = rest.empty() ? go->transform() : go->transform()->Find(rest);
        if (target && target->gameObject()->activeInHierarchy()) found = target->gameObject();
        return found == nullptr;
    };
    if (anchored) {
        for (GameObject* root : AllRoots()) {
            if (root->activeInHierarchy() && !tryFrom(root)) break;
        }
    } else {
        VisitAll(false, tryFrom);
    }
    return found;
}

}  // namespace engine
