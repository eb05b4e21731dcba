#include "engine/core/Routine.h"

#include "engine/diagnostics/Debug.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    auto& scheduler = detail::CurrentScheduler();
    if (promise.parent) {
        if (scheduler.IsStopRequested(promise.id)) return std::noop_coroutine();
        scheduler.SetLeaf(promise.id, promise.parent);
        return promise.parent;  // the outer routine rethrows `error`, if any
    }
    scheduler.MarkDone(promise.id);
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (parent) {
        error = std::current_exception();
        return;
    }
    Debug::LogException(std::current_exception());
    detail::CurrentScheduler().MarkFailed(id);
}

bool Coroutine::IsRunning() const { return _id.generation != 0 && detail::CurrentScheduler().IsLive(_id); }

}  // namespace engine
