#pragma once

#include <coroutine>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

// Progress of a scene load or unload (and later asset loads): awaitable from routines. Main
// thread only.
class AsyncOperation {
public:
    struct State {
        float progress = 0.0f;
        bool isDone = false;
        bool allowSceneActivation = true;
        int priority = 0;
        Event<AsyncOperation> completed;
    };

    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    float progress() const { return _state ? _state->progress : 0.0f; }
    bool isDone() const { return _state && _state->isDone; }
    bool allowSceneActivation() const { return _state && _state->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (_state) _state->allowSceneActivation = allow;
    }
    int priority() const { return _state ? _state->priority : 0; }
    void SetPriority(int priority) {
        if (_state) _state->priority = priority;
    }
    Event<AsyncOperation>& completed() { return _state->completed; }

    void SetProgress(float progress) {
        if (_state) _state->progress = progress;
    }
    // Marks the operation done and raises `completed`.
    void Finish() {
        if (!_state || _state->isDone) return;
        _state->progress = 1.0f;
        _state->isDone = true;
        _state->completed.Invoke(*this);
    }

    // Awaiting holds the operation's state, so the wait outlives whoever kept the operation.
    // An invalid operation counts as done, so awaiting it does not hang.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->isDone; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            detail::CurrentScheduler().WaitNextFrame(detail::IdOf(h), h, &Poll, state.get());
        }
        void await_resume() const noexcept {}
        static bool Poll(const void* state) { return static_cast<const State*>(state)->isDone; }
    };
    Awaiter operator co_await() const noexcept { return {_state}; }

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a._state == b._state; }

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
