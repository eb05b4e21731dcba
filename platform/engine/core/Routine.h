#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/RoutineFrames.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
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

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }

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

    // Awaiting a routine takes it over: the awaited routine lives in the awaiting one's frame,
    // whatever becomes of the object it was kept in.
    struct Awaiter;
    Awaiter operator co_await() & noexcept;
    Awaiter operator co_await() && noexcept;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

struct Routine::Awaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine._handle || routine._handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
        auto inner = routine._handle;
        inner.promise().id = detail::IdOf(outer);
        inner.promise().parent = outer;
        return inner;
    }
    void await_resume() const {
        if (routine._handle && routine._handle.promise().error) std::rethrow_exception(routine._handle.promise().error);
    }
};
inline Routine::Awaiter Routine::operator co_await() & noexcept { return {std::move(*this)}; }
inline Routine::Awaiter Routine::operator co_await() && noexcept { return {std::move(*this)}; }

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
// Each wait holds what it waits on for as long as the routine waits.

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::CurrentScheduler().WaitNextFrame(detail::IdOf(h), h);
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
        detail::CurrentScheduler().WaitTime(detail::IdOf(h), h, Time::timeAsDouble() + _seconds, false);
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
        detail::CurrentScheduler().WaitTime(detail::IdOf(h), h, Time::realtimeSinceStartupAsDouble() + _seconds, true);
    }
    void await_resume() const noexcept {}

private:
    float _seconds;
};

namespace detail {
// Goes on once the predicate answers `goOn`: at once when it already does, else in the first
// frame in which it does. The awaiter keeps its own predicate while the routine waits.
template <bool goOn>
class PredicateWait {
public:
    explicit PredicateWait(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}

    struct Awaiter {
        std::function<bool()> predicate;
        bool await_ready() const { return predicate() == goOn; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            CurrentScheduler().WaitNextFrame(IdOf(h), h, &Poll, this);
        }
        void await_resume() const noexcept {}
        static bool Poll(const void* self) { return static_cast<const Awaiter*>(self)->predicate() == goOn; }
    };
    Awaiter operator co_await() && { return {std::move(_predicate)}; }
    Awaiter operator co_await() const& { return {_predicate}; }

private:
    std::function<bool()> _predicate;
};
}  // namespace detail

// Goes on at once when the predicate already holds, else in the first frame in which it holds.
class WaitUntil : public detail::PredicateWait<true> {
public:
    using PredicateWait::PredicateWait;
};

// Goes on once the predicate no longer holds.
class WaitWhile : public detail::PredicateWait<false> {
public:
    using PredicateWait::PredicateWait;
};

// Resumes after LateUpdate of the current frame, before deferred destruction.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::CurrentScheduler().WaitEndOfFrame(detail::IdOf(h), h);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
