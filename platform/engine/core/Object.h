#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared by an object and every weak reference to it; cleared when the object is destroyed.
struct Anchor {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything the engine owns: a name, a unique instance id and a destroyed state.
// Main thread only: making an object (its id) and its weak-reference anchor are checked in debug
// builds (engine/threading/MainThread.h).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }

    // True once Destroy was asked for; the object stays readable until the frame ends.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // The weak-reference anchor, made on first use.
    const std::shared_ptr<detail::Anchor>& GetAnchor();

private:
    friend class Runtime;
    friend class GameObject;

    std::string _name;
    int _instanceId;
    bool _destroyRequested = false;
    std::shared_ptr<detail::Anchor> _anchor;
};

// Destroys a GameObject (with its children and components) or a component at the end of the
// current frame, or `delaySeconds` of game time later.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys at once. For tests and tools; scene code uses Destroy.
void DestroyImmediate(Object* object);
// Moves a root object into the set that survives scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
