/*
 * Ties a component to its GameObject and to the scheduler that runs its routines. The slot behind
 * Routines() heads the component's routine list: starting hands it to the scheduler, and stopping
 * uses it to tell which routines belong here.
 */
#include "engine/core/Component.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

static_assert(detail::NoRoutineList == detail::Scheduler::NoSlot);

Component::~Component() {
    if (*Routines() != detail::Scheduler::NoSlot && detail::activeScheduler) detail::activeScheduler->StopAll(Routines());
}

Transform* Component::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

const std::string& Component::tag() const { return gameObject()->tag(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject()->CompareTag(tag); }

Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine) return {};
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || IsDestroyRequested()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (go ? go->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto& scheduler = detail::CurrentScheduler();
    // From here the scheduler has the handle; the refusals above leave it with the routine.
    auto handle = routine.Release();
    const auto id = scheduler.Allocate(handle, Routines());
    // Set before Resume, which runs the body at once, so the promise already carries its id there.
    handle.promise().id = id;
    scheduler.Resume(id, handle);
    return Coroutine(id);
}

bool Component::ReceiveMessage(const std::string& method, const std::string& value) {
    bool received = false;
    // By index: a handler may register more handlers.
    for (size_t i = 0; FindRecord() && i < FindRecord()->messageHandlers.size(); ++i) {
        const auto& [name, handler] = FindRecord()->messageHandlers[i];
        if (name != method) continue;
        received = true;
        // Copied, because a handler that registers another may make the vector reallocate and
        // destroy the function while it runs.
        const auto call = handler;
        CatchAndLog([&call, &value] { call(value); });
    }
    return received;
}

void Component::StopCoroutine(const Coroutine& routine) {
    auto& scheduler = detail::CurrentScheduler();
    // A handle from another component is ignored, and so is an empty one.
    if (routine && scheduler.IsOwnedBy(routine.id(), Routines())) scheduler.Stop(routine.id());
}

void Component::StopAllCoroutines() {
    if (*Routines() != detail::Scheduler::NoSlot) detail::CurrentScheduler().StopAll(Routines());
}

}  // namespace engine
