/*
 * Gives each Object an entry in the state table for as long as it lives: the constructor takes
 * one, the destructor gives it back. Names and weak-reference anchors sit in a separate record
 * made on demand.
 */
#include "engine/core/Object.h"

#include <new>

#include "engine/threading/MainThread.h"

namespace engine {
namespace detail {

// Constant initialised, so objects made during static initialisation already find a valid, empty
// table.
constinit ObjectStateTable objectStates{};

std::uint32_t AcquireObjectState() {
    auto& table = objectStates;
    if (table.freeCount > 0) {
        const std::uint32_t handle = table.freeHead;
        ObjectState& state = StateAt(handle);
        // A free entry keeps the next free handle in instanceId, so it is read before the reset
        // below wipes it. After freeing 5 and then 9, the head is 9 and entry 9 holds 5; the next
        // call answers 9 and leaves 5 as head.
        table.freeHead = static_cast<std::uint32_t>(state.instanceId);
        --table.freeCount;
        state = ObjectState{};
        return handle;
    }
    const std::uint32_t handle = table.used;
    // Handle 5000 falls in chunk 1 (5000 >> 12), at place 904.
    const std::uint32_t chunk = handle >> ObjectStateTable::ChunkBits;
    if (chunk >= ObjectStateTable::ChunkLimit) throw std::bad_alloc();
    if (!table.chunks[chunk]) table.chunks[chunk] = new ObjectState[ObjectStateTable::ChunkSize];
    // Counted only after the chunk exists, so a failed allocation leaves the table as it was.
    ++table.used;
    return handle;
}

void ReleaseObjectState(std::uint32_t handle) {
    auto& table = objectStates;
    ObjectState& state = StateAt(handle);
    // The record goes after the entry is free: a handler it holds may end other objects.
    auto record = std::move(state.record);
    state = ObjectState{};
    state.instanceId = static_cast<int>(table.freeHead);
    table.freeHead = handle;
    ++table.freeCount;
}

std::uint32_t LiveObjectStates() { return objectStates.used - objectStates.freeCount; }

}  // namespace detail

namespace {
int nextInstanceId = 1;
}

// Checked before the entry is taken: the table is the main thread's.
Object::Object() : _handle((AssertMainThread("engine::Object"), detail::AcquireObjectState())) {
    EngineState().instanceId = nextInstanceId++;
}

Object::~Object() {
    auto& record = EngineState().record;
    // Weak references share the anchor and may outlive the object; they see null from here on.
    if (record && record->anchor) record->anchor->object = nullptr;
    detail::ReleaseObjectState(_handle);
}

const std::string& Object::NoName() {
    static const std::string none;
    return none;
}

detail::ObjectRecord& Object::Record() {
    auto& record = EngineState().record;
    if (!record) record = std::make_unique<detail::ObjectRecord>();
    return *record;
}

void Object::SetName(std::string name) {
    // An empty name on an object without a record needs none made, as name() already answers
    // empty.
    if (!EngineState().record && name.empty()) return;
    Record().name = std::move(name);
}

const std::shared_ptr<detail::Anchor>& Object::GetAnchor() {
    AssertMainThread("engine::Object");
    auto& anchor = Record().anchor;
    if (!anchor) {
        anchor = std::make_shared<detail::Anchor>();
        anchor->object = this;
    }
    return anchor;
}

}  // namespace engine
