#include "engine/core/Component.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
    if (_routines != detail::Scheduler::NoSlot && detail::activeScheduler) detail::activeScheduler->StopAll(&_routines);
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::tag() const { return _gameObject->tag(); }

bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine) return {};
    if (!_gameObject || !_gameObject->activeInHierarchy() || IsDestroyRequested()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (_gameObject ? _gameObject->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto& scheduler = detail::CurrentScheduler();
    auto handle = routine.Release();
    const auto id = scheduler.Allocate(handle, &_routines);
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
        const auto call = handler;
        CatchAndLog([&call, &value] { call(value); });
    }
    return received;
}

void Component::StopCoroutine(const Coroutine& routine) {
    auto& scheduler = detail::CurrentScheduler();
    if (routine && scheduler.IsOwnedBy(routine.id(), &_routines)) scheduler.Stop(routine.id());
}

void Component::StopAllCoroutines() {
    if (_routines != detail::Scheduler::NoSlot) detail::CurrentScheduler().StopAll(&_routines);
}

}  // namespace engine
