#include "engine/core/Routine.h"

#include "engine/diagnostics/Debug.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    auto& scheduler = detail::CurrentScheduler();
    if (promise.parent) {
        // Stopped while it ran: the stopped frames are destroyed once the resume returns.
        if (!scheduler.IsLive(promise.id)) return std::noop_coroutine();
        return promise.parent;  // the outer routine rethrows `error`, if any
    }
    if (scheduler.Release(promise.id)) h.destroy();
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (parent) {
        error = std::current_exception();
        return;
    }
    Debug::LogException(std::current_exception());
}

bool Coroutine::IsRunning() const {
    return _id.generation != 0 && detail::activeScheduler && detail::activeScheduler->IsLive(_id);
}

}  // namespace engine
