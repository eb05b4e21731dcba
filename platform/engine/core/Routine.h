#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// The scheduler of the running Runtime; routines and tasks need one.
Scheduler& CurrentScheduler();

struct PromiseBase {
    RoutineId id;
};

template <class P>
RoutineId IdOf(std::coroutine_handle<P> h) {
    return h.promise().id;
}
}  // namespace detail

// A multi-frame routine: a coroutine that co_awaits NextFrame(), WaitForSeconds(s), ...
// Started by Component::StartCoroutine, or awaited from another routine or task (it then runs
// nested: the outer one resumes when it ends). An exception that escapes it is logged and ends
// the whole chain of nested routines.
class Routine {
public:
    struct promise_type : detail::PromiseBase {
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, nullptr); }

    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
            inner.promise().id = detail::IdOf(outer);
            inner.promise().parent = outer;
            detail::CurrentScheduler().SetLeaf(inner.promise().id, inner);
            return inner;
        }
        void await_resume() const {
            if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
        }
    };
    Awaiter operator co_await() & noexcept { return {_handle}; }
    Awaiter operator co_await() && noexcept { return {_handle}; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// The handle of a started routine, for StopCoroutine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(detail::RoutineId id) : _id(id) {}
    // True while the routine has not ended or been stopped.
    bool IsRunning() const;
    detail::RoutineId id() const { return _id; }
    explicit operator bool() const { return _id.generation != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    detail::RoutineId _id;
};

// --- Waits -------------------------------------------------------------------------------

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitFrame(detail::IdOf(h), Time::frameCount());
    }
    void await_resume() const noexcept {}
};
// Resumes in the next frame, after the behaviours' Update.
inline NextFrameAwaiter NextFrame() { return {}; }

// Waits seconds of scaled game time (never ends while the time scale is 0).
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitTime(detail::IdOf(h), Time::frameCount(), Time::timeAsDouble() + _seconds, false);
    }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// Waits seconds of real time, whatever the time scale.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitTime(detail::IdOf(h), Time::frameCount(), Time::realtimeSinceStartupAsDouble() + _seconds, true);
    }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// Goes on at once when the predicate already holds, else in the first frame in which it holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() const { return _predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitFrame(detail::IdOf(h), Time::frameCount(), &Poll, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Poll(const void* self) { return static_cast<const WaitUntil*>(self)->_predicate(); }
    std::function<bool()> _predicate;
};

// Goes on once the predicate no longer holds.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() const { return !_predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitFrame(detail::IdOf(h), Time::frameCount(), &Poll, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Poll(const void* self) { return !static_cast<const WaitWhile*>(self)->_predicate(); }
    std::function<bool()> _predicate;
};

// Resumes after LateUpdate of the current frame, before deferred destruction.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = detail::CurrentScheduler();
        scheduler.SetLeaf(detail::IdOf(h), h);
        scheduler.WaitEndOfFrame(detail::IdOf(h));
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
