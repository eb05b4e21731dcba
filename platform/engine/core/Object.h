#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;

namespace detail {
// Shared by an object and every weak reference to it; cleared when the object is destroyed.
struct Anchor {
    Object* object = nullptr;
};
// What an object keeps off its hot path (the update phases touch only the object itself): made
// when a name is set, a weak reference is first taken or a message handler registered.
struct ObjectRecord {
    std::string name;
    std::shared_ptr<Anchor> anchor;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messageHandlers;
};
struct ObjectStorage;
struct ObjectDelete;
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

    const std::string& name() const { return _record ? _record->name : NoName(); }
    void SetName(std::string name);
    int GetInstanceID() const { return _instanceId; }

    // True once Destroy was asked for; the object stays readable until the frame ends.
    bool IsDestroyRequested() const { return _destroyRequested; }

    // The weak-reference anchor, made on first use.
    const std::shared_ptr<detail::Anchor>& GetAnchor();

private:
    friend class Runtime;
    friend class GameObject;
    friend struct detail::ObjectStorage;
    friend struct detail::ObjectDelete;

    static const std::string& NoName();

protected:
    detail::ObjectRecord& Record();
    const detail::ObjectRecord* FindRecord() const { return _record.get(); }

private:
    std::unique_ptr<detail::ObjectRecord> _record;
    int _instanceId;
    std::uint16_t _pool = 0;  // the object pool its memory came from; 0: the heap
    bool _destroyRequested = false;
};

// Destroys a GameObject (with its children and components) or a component at the end of the
// current frame, or `delaySeconds` of game time later.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys at once. For tests and tools; scene code uses Destroy. Inside Awake, OnEnable,
// OnDisable or OnDestroy it is refused (a warning says so) and the object goes at the end of the
// frame instead, as with Destroy: the engine is walking the objects those callbacks run for.
void DestroyImmediate(Object* object);
// Moves a root object into the set that survives scene loads.
void DontDestroyOnLoad(Object* object);

}  // namespace engine
