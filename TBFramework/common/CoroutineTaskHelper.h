#pragma once

#include <coroutine>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace TBCommon {

// Lets a multi-frame routine wait for a task, frame by frame, without the wait itself raising
// the task's failure: `co_await` ends once the task has completed or failed; Result() then
// gives the value or raises the failure.
class CoroutineTaskHelper {
public:
    template <class T>
    class CoroutineWithTask {
    public:
        explicit CoroutineWithTask(engine::Task<T> task) : _task(std::move(task)), _wait([t = _task] { return t.IsCompleted() || !t.IsValid(); }) {}

        const engine::Task<T>& WrappedTask() const { return _task; }
        decltype(auto) Result() const { return _task.Result(); }

        bool await_ready() const { return _wait.await_ready(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const {
            _wait.await_suspend(h);
        }
        void await_resume() const noexcept {}

    private:
        engine::Task<T> _task;
        engine::WaitUntil _wait;
    };

    template <class T>
    static CoroutineWithTask<T> AsCoroutine(engine::Task<T> task) {
        return CoroutineWithTask<T>(std::move(task));
    }
};

}  // namespace TBCommon
