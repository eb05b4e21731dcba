#pragma once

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
        explicit CoroutineWithTask(engine::Task<T> task) : _task(std::move(task)) {}

        const engine::Task<T>& WrappedTask() const { return _task; }
        decltype(auto) Result() const { return _task.Result(); }

        // The wait holds its own reference to the task.
        auto operator co_await() const {
            return engine::WaitUntil([t = _task] { return t.IsCompleted() || !t.IsValid(); }).operator co_await();
        }

    private:
        engine::Task<T> _task;
    };

    template <class T>
    static CoroutineWithTask<T> AsCoroutine(engine::Task<T> task) {
        return CoroutineWithTask<T>(std::move(task));
    }
};

}  // namespace TBCommon
