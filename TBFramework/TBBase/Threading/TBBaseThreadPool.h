#pragma once

#include <functional>
#include <memory>

namespace TB::Base {

// A small pool of named workers ("Worker 0", "Worker 1", ...): a front end over the engine's
// worker pool that runs at most `size` of its tasks at once, each under the name of one of its
// workers (the engine thread carries that name while the task runs). Tasks start strictly in
// queue order, each on the worker that has been idle longest. Disposed by Dispose or by the
// destructor: queued tasks still run, then the pool is done.
//
// Threads: QueueTask and Dispose are safe from any thread, also from the pool's own tasks. All
// state sits in one block guarded by its one lock; every running task holds that block, so a
// task never touches freed memory when the pool object goes while it runs.
class TBBaseThreadPool {
public:
    static constexpr const char* ClassName = "TBBaseThreadPool";
    static constexpr const char* DisposingMessage =
        "This ThreadPool instance is in the process of being disposed, can't add anymore";
    static constexpr const char* DisposedMessage = "This ThreadPool instance has already been disposed";

    explicit TBBaseThreadPool(int size);
    ~TBBaseThreadPool();
    TBBaseThreadPool(const TBBaseThreadPool&) = delete;
    TBBaseThreadPool& operator=(const TBBaseThreadPool&) = delete;

    // False, with an error line giving the reason, once disposing began.
    bool QueueTask(std::function<void()> task);
    // Refuses new tasks, waits until every queued task has started, then until every task has
    // ended; a second call does nothing. Called from one of the pool's own tasks it cannot wait
    // for that task (nor for those queued behind it on a busy pool), so it returns at once: the
    // queued tasks still run and the pool is disposed when the last of them has started.
    void Dispose();

private:
    struct State;
    static void Dispatch(const std::shared_ptr<State>& state);
    static void RunTask(const std::shared_ptr<State>& state, int worker, std::function<void()>& task);

    std::shared_ptr<State> _state;
};

}  // namespace TB::Base
