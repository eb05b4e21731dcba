#include "engine/core/Component.h"

#include <algorithm>

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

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
    auto& scheduler = Runtime::Current()->scheduler();
    auto handle = routine.Release();
    const auto id = scheduler.Allocate(handle, false);
    handle.promise().id = id;
    std::erase_if(_routines, [&scheduler](const detail::RoutineId& r) { return !scheduler.IsLive(r); });
    _routines.push_back(id);
    scheduler.Resume(id);
    return Coroutine(id);
}

bool Component::ReceiveMessage(const std::string& method, const std::string& value) {
    bool received = false;
    for (const auto& [name, handler] : _messageHandlers) {
        if (name != method) continue;
        received = true;
        CatchAndLog([&handler = handler, &value] { handler(value); });
    }
    return received;
}

void Component::StopCoroutine(const Coroutine& routine) {
    if (!routine) return;
    const auto it = std::find(_routines.begin(), _routines.end(), routine.id());
    if (it == _routines.end()) return;  // not one of ours
    _routines.erase(it);
    Runtime::Current()->scheduler().Stop(routine.id());
}

void Component::StopAllCoroutines() {
    if (_routines.empty()) return;
    auto routines = std::move(_routines);
    _routines.clear();
    auto& scheduler = Runtime::Current()->scheduler();
    for (const auto& id : routines) scheduler.Stop(id);
}

}  // namespace engine
