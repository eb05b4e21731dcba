#include "TBFramework/TBBase/Tasks/TBBaseTaskManager.h"

#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

TBBaseTaskManager* TBBaseTaskManager::instance = nullptr;

TBBaseTaskManager::~TBBaseTaskManager() {
    if (instance == this) instance = nullptr;  // a world torn down skips OnDestroy
}

void TBBaseTaskManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

TBBaseTaskManager* TBBaseTaskManager::Instance() {
    static const engine::StaticStateReset reset("TB::Base::TBBaseTaskManager", [] { instance = nullptr; });
    if (!instance && engine::Application::isPlaying()) {
        auto* go = engine::GameObject::Create(ClassName);
        instance = go->AddComponent<TBBaseTaskManager>();
        engine::DontDestroyOnLoad(go);
    }
    return instance;
}

std::shared_ptr<TBBaseTaskManager::TBBaseTaskState> TBBaseTaskManager::CreateTask(engine::Routine routine) {
    Instance();
    return std::make_shared<TBBaseTaskState>(std::move(routine));
}

// --- TBBaseTaskState ----------------------------------------------------------------------------

TBBaseTaskManager::TBBaseTaskState::TBBaseTaskState(engine::Routine routine) : routine(std::move(routine)) {}

// The wrapper holds the state, so the state only goes once its slot (and gate) are released.
TBBaseTaskManager::TBBaseTaskState::~TBBaseTaskState() = default;

void TBBaseTaskManager::TBBaseTaskState::Start() {
    if (running) return;
    running = true;
    stopped = false;
    // A stop that has not yet taken effect is withdrawn; the wrapper just goes on.
    if (WrapperLive()) return;
    TBBaseTaskManager* host = Instance();
    if (host) _wrapper = host->StartCoroutine(CallWrapper(shared_from_this()));
    if (!host || !_wrapper) {
        running = false;
        return;
    }
    engine::detail::CurrentScheduler().SetGate(_wrapper.id(), &_gate);
}

void TBBaseTaskManager::TBBaseTaskState::Stop() {
    stopped = true;
    running = false;
}

void TBBaseTaskManager::TBBaseTaskState::Pause() { paused = true; }

void TBBaseTaskManager::TBBaseTaskState::Unpause() { paused = false; }

engine::Routine TBBaseTaskManager::TBBaseTaskState::StartAndWait() {
    const auto self = shared_from_this();  // keeps the state for the whole wait
    Start();
    // Captures only a plain pointer: g++ 12 may destroy a co_await operand's temporaries twice.
    co_await engine::WaitWhile([this] { return WrapperLive(); });
}

bool TBBaseTaskManager::TBBaseTaskState::WrapperLive() const {
    return _wrapper && engine::Runtime::Current() && _wrapper.IsRunning();
}

void TBBaseTaskManager::TBBaseTaskState::Finish() {
    // The wrapper's slot ends right after this; the gate must not be consulted past it.
    if (_wrapper && engine::Runtime::Current()) engine::detail::CurrentScheduler().SetGate(_wrapper.id(), nullptr);
    _wrapper = {};
    Finished.Invoke(stopped);
}

engine::detail::ResumeGate::Decision TBBaseTaskManager::TBBaseTaskState::Gate::OnResume() {
    if (!_state.running) {
        // Stopped: ends here, at the step after the wait the routine was in.
        _state.Finish();
        return Decision::Stop;
    }
    return _state.paused ? Decision::Hold : Decision::Continue;
}

engine::Routine TBBaseTaskManager::TBBaseTaskState::CallWrapper(std::shared_ptr<TBBaseTaskState> self) {
    co_await engine::NextFrame();
    // From here on the gate has already held every step while paused and ended the chain once
    // stopped, so each resume that gets through is one step of the wrapped routine.
    if (self->running && self->routine) {
        engine::Routine inner = std::move(self->routine);
        try {
            co_await inner;
        } catch (...) {
            // A failing routine ends its task like a finished one, so no listener waits forever.
            engine::Debug::LogException(std::current_exception());
        }
    }
    self->running = false;
    self->Finish();
}

}  // namespace TB::Base
