#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/threading/MainThread.h"

namespace engine {

template <class T>
class Task;

namespace detail {

// A task's outcome, shared by the task handles, the coroutine and whoever awaits it. A failure
// counts as observed once it is awaited, or its Result or Exception is read; one that nobody
// observed is logged when the last reference to the state goes.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsCompleted() const { return _completed; }
    bool IsFaulted() const { return _completed && _error != nullptr; }
    // Reading the failure observes it.
    std::exception_ptr Exception() const {
        _observed = true;
        return _error;
    }

    void AddContinuation(RoutineId id, std::coroutine_handle<> handle) { _continuations.push_back({id, handle}); }
    void OnCompleted(std::function<void()> callback) {
        if (_completed) {
            callback();
        } else {
            _callbacks.push_back(std::move(callback));
        }
    }

    // Completes once; awaiting routines resume at once, in the order they began to wait.
    void Complete(std::exception_ptr error) {
        AssertMainThread("engine::Task completion");
        if (_completed) return;
        _completed = true;
        _error = std::move(error);
        auto continuations = std::move(_continuations);
        auto callbacks = std::move(_callbacks);
        auto& scheduler = CurrentScheduler();
        for (const auto& [id, handle] : continuations) scheduler.Resume(id, handle);
        for (auto& callback : callbacks) callback();
    }

private:
    struct Continuation {
        RoutineId id;
        std::coroutine_handle<> handle;
    };

    bool _completed = false;
    mutable bool _observed = false;
    std::exception_ptr _error;
    std::vector<Continuation> _continuations;
    std::vector<std::function<void()>> _callbacks;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> : public TaskStateBase {};

template <class T>
struct TaskPromiseBase : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::exception_ptr error;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;
            auto error = h.promise().error;
            // Stopped while it ran: it never completes, and its frame goes with the stopped ones.
            if (!CurrentScheduler().Release(h.promise().id)) return;
            h.destroy();
            state->Complete(std::move(error));
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class P>
    void Register(std::coroutine_handle<P> h) {
        id = CurrentScheduler().Allocate(h);
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() noexcept {}
};

}  // namespace detail

// Awaited work that is not tied to an object: a coroutine with a result, hot from its call,
// resumed by the frame loop on the main thread, awaitable from routines and other tasks.
// Awaiting a faulted task rethrows its exception. A failure that nobody awaits, nor reads
// through Result or Exception, is logged (Debug::LogException) once, when the last Task,
// TaskCompletionSource and awaiter that share it are gone: for a task nobody keeps, as it
// fails. Main thread only.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }

    // The result; rethrows the failure of a faulted task. Only valid once completed.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("Task result read before completion");
        if (auto error = _state->Exception()) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->value);
    }

    // Runs the callback once the task has completed (at once when it already has).
    void OnCompleted(std::function<void()> callback) const {
        if (_state) _state->OnCompleted(std::move(callback));
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return !state || state->IsCompleted(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            state->AddContinuation(detail::IdOf(h), h);
        }
        decltype(auto) await_resume() const {
            if (!state) throw std::logic_error("awaited an empty Task");
            if (auto error = state->Exception()) std::rethrow_exception(error);
            if constexpr (!std::is_void_v<T>) return T(*state->value);
        }
    };
    Awaiter operator co_await() const noexcept { return {_state}; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->Complete(nullptr);
        return Task(std::move(state));
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    this->Register(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() {
    this->Register(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(this->state);
}

// A task completed by hand: for callbacks that end awaited work. Main thread only: completing
// from a worker stops a debug build; post the completion (MainThreadRunner::Post) instead.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(U&& value) {
        if (_state->IsCompleted()) return false;
        _state->value.emplace(std::forward<U>(value));
        _state->Complete(nullptr);
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_state->IsCompleted()) return false;
        _state->Complete(nullptr);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->IsCompleted()) return false;
        _state->Complete(error ? error : std::make_exception_ptr(std::runtime_error("task failed")));
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace engine
