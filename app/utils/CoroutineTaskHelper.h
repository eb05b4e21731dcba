#pragma once

#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace Utils {

// Bridges awaited tasks and multi-frame routines both ways. Main thread only: the routines run
// in the frame loop and the tasks they complete continue there.
class CoroutineTaskHelper {
public:
    // A routine step that waits until its task has ended (completed or failed), without
    // passing on a failure; Result gives the outcome afterwards.
    template <class T>
    class CoroutineWithTask {
    public:
        explicit CoroutineWithTask(engine::Task<T> task) : _task(std::move(task)) {}
        const engine::Task<T>& WrappedTask() const { return _task; }
        // The task's result; a failed task throws its error.
        decltype(auto) Result() const { return _task.Result(); }
        // The wait holds its own reference to the task.
        auto operator co_await() const {
            return engine::WaitUntil([task = _task] { return !task.IsValid() || task.IsCompleted(); }).operator co_await();
        }

    private:
        engine::Task<T> _task;
    };

    // A task that completes after the routine's last step on the component. A routine that is
    // stopped or fails before its end, or cannot start (the component's object is inactive),
    // leaves it incomplete; a missing component fails it.
    static engine::Task<void> StartCoroutineAsync(engine::Component* component, engine::Routine routine);
    // The same for one wait (seconds, a condition, a frame).
    template <class Wait>
    static engine::Task<void> StartCoroutineAsync(engine::Component* component, Wait wait) {
        return StartCoroutineAsync(component, WaitOnce(std::move(wait)));
    }

    template <class T>
    static CoroutineWithTask<T> AsCoroutine(engine::Task<T> task) {
        return CoroutineWithTask<T>(std::move(task));
    }

private:
    template <class Wait>
    static engine::Routine WaitOnce(Wait wait) {
        co_await wait;
    }
};

}  // namespace Utils
