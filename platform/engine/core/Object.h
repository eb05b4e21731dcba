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
// Everything an object keeps beside its vtable pointer, in a table of its own: the update
// passes stream through the behaviours themselves, so a byte held here is a byte they do not
// read. One kind for every object; the component and behaviour parts go unused elsewhere.
inline constexpr std::uint32_t NoRoutineList = UINT32_MAX;
inline constexpr std::uint8_t AllBehaviourLists = 0b111;  // see BehaviourList
struct ObjectState {
    std::unique_ptr<ObjectRecord> record;  // made on first use
    GameObject* gameObject = nullptr;      // components: the object they are attached to
    int instanceId = 0;                    // while free: the next free entry
    std::uint32_t routines = NoRoutineList;   // components: the scheduler's list of their routines
    // Behaviours: their place in each update list, -1 when out of it. Until it has started it
    // is in no list, and the first entry holds its start slot instead (-1 when not queued).
    std::int32_t slots[3] = {-1, -1, -1};
    std::uint16_t pool = 0;  // the object pool its memory came from; 0: the heap
    bool destroyRequested = false;
    bool awoken = false;  // components
    // Behaviours from here on.
    bool enabled = true;
    bool enabledState = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool inStartQueue = false;
    bool startInProcessing = false;  // its start slot is in the list RunStarts works through
    std::uint8_t lists = AllBehaviourLists; // bit per BehaviourList it belongs in
};

// The entries, in chunks that never move or go (objects may outlive static destruction in a
// process that exits early), so a reference to an entry holds while others are made. Freed
// entries are reused, newest first. Main thread only.
struct ObjectStateTable {
    static constexpr std::uint32_t ChunkBits = 12;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
    static constexpr std::uint32_t ChunkLimit = 1u << 16;
    static constexpr std::uint32_t NoEntry = UINT32_MAX;

    ObjectState* chunks[ChunkLimit];
    std::uint32_t used;       // entries handed out at least once
    std::uint32_t freeCount;  // entries waiting for reuse
    std::uint32_t freeHead;   // the newest of them, when there are any
};
extern ObjectStateTable objectStates;

inline ObjectState& StateAt(std::uint32_t handle) {
    return objectStates.chunks[handle >> ObjectStateTable::ChunkBits][handle & (ObjectStateTable::ChunkSize - 1)];
}
std::uint32_t AcquireObjectState();
void ReleaseObjectState(std::uint32_t handle);
// Entries in use, for tests.
std::uint32_t LiveObjectStates();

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

    const std::string& name() const {
        const auto& record = EngineState().record;
        return record ? record->name : NoName();
    }
    void SetName(std::string name);
    int GetInstanceID() const { return EngineState().instanceId; }

    // True once Destroy was asked for; the object stays readable until the frame ends.
    bool IsDestroyRequested() const { return EngineState().destroyRequested; }

    // The weak-reference anchor, made on first use.
    const std::shared_ptr<detail::Anchor>& GetAnchor();

private:
    friend class Runtime;
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend struct detail::ObjectStorage;
    friend struct detail::ObjectDelete;

    static const std::string& NoName();
    detail::ObjectState& EngineState() const { return detail::StateAt(_handle); }

protected:
    detail::ObjectRecord& Record();
    const detail::ObjectRecord* FindRecord() const { return EngineState().record.get(); }

private:
    std::uint32_t _handle;  // its entry in detail::objectStates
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
