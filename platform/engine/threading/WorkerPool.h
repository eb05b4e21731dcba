#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/diagnostics/SourceSite.h"
#include "engine/threading/Closure.h"

namespace engine {

class MainThreadRunner;

// The process's worker threads. Work is posted as a task, or as a task and a reply: the task
// runs on a worker, then the reply runs on the main thread (through the MainThreadRunner that
// was current when the pair was posted). Everything that hands work to other threads goes
// through here: the framework's RunAsync and thread pool, language-file parsing, backend
// parsing.
//
// Threads: Post is safe from any thread; PostAndReply is for the main thread, because its reply
// goes back to the main thread's runner. Tasks start in the order they were posted. Threads
// start on demand, one for each task that finds no idle thread, up to maxThreads; they then
// stay. A task that blocks holds its thread, so tasks may wait on one another without starving
// the pool until maxThreads are blocked. The queue is guarded by `_mutex`; tasks run outside it.
// A thread that runs out of work watches the queue for a few microseconds before it sleeps, so
// a stream of short tasks does not pay a wake-up per task; it claims an item (`_unclaimed`)
// before it takes the lock to dequeue it.
//
// Failures: an exception escaping a task is logged (Debug::LogException) with where the task was
// posted, and the worker goes on;
// the task's reply still runs, as it marks the end of the task, not its success. A reply whose
// runner has shut down (its frame loop has gone) is destroyed on the worker without running.
class WorkerPool {
public:
    static constexpr int SharedMaxThreads = 64;

    // The process-wide pool, made on first use and kept for the life of the process (its
    // threads are never joined, so leaving the process never waits on stuck work).
    static WorkerPool& Shared();

    explicit WorkerPool(int maxThreads);
    // Drops the tasks that have not started (and their replies), then waits for the running
    // ones to end. Must not run on one of the pool's own threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False once the pool is being destroyed; the task is then destroyed unrun.
    bool Post(Closure task, SourceSite from = SourceSite::Current());
    // Main thread. False (both destroyed unrun, with an error line) without a current runner.
    bool PostAndReply(Closure task, Closure reply, SourceSite from = SourceSite::Current());

    int maxThreads() const { return _maxThreads; }
    // Threads started so far.
    int threadCount() const;
    // True on one of this pool's threads.
    bool IsWorkerThread() const;
    // Tasks posted and not yet ended (a reply counts as ended once it is handed to its runner).
    // A run on the stepped clock waits for these where it must not outrun them.
    int unfinished() const { return _unfinished.load(std::memory_order_acquire); }

private:
    struct Item {
        Closure task;
        Closure reply;
        std::shared_ptr<MainThreadRunner> replyTo;
        SourceSite from;
    };

    bool Enqueue(Item item);
    void WorkerLoop();
    // In the child of a fork (the Shared pool): the threads are the parent's, so none is counted.
    void ForgetThreadsAfterFork();
    // Claims one waiting item for this thread; false when every waiting item has a taker.
    bool TryClaim();
    static void Run(Item& item);

    const int _maxThreads;
    mutable std::mutex _mutex;  // guards every field below
    std::condition_variable _wake;
    // A ring of waiting items: _queue[_head] is the oldest; grows by doubling, never shrinks, so
    // a steady load allocates nothing.
    std::vector<Item> _queue;
    std::size_t _head = 0;
    std::size_t _count = 0;
    std::vector<std::thread> _threads;
    // Idle threads: starting, watching the queue, asleep, and asleep but already woken for an
    // item. Every waiting item has a taker: a starting, watching or woken thread, else a newly
    // woken or new one.
    int _starting = 0;
    int _watching = 0;
    int _sleeping = 0;
    int _woken = 0;
    bool _stopping = false;
    // Waiting items that no thread has claimed yet. A thread takes an item only once it has
    // claimed one, so when an item comes, one watching thread goes for the lock, not all of them
    // (which made posting contend with them and pay a wake-up for each). On a cache line of its
    // own: watching threads read it while others write the fields above.
    alignas(64) std::atomic<std::size_t> _unclaimed{0};
    std::atomic<int> _unfinished{0};
};

}  // namespace engine
