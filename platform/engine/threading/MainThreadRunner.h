#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/diagnostics/SourceSite.h"
#include "engine/threading/Closure.h"

namespace engine {

// The one queue of work for the main thread. Any thread posts; the frame loop runs what was
// posted once per frame (Runtime: FramePhase::MainThread), in the order it was posted. Worker
// replies (WorkerPool::PostAndReply), web-request completions and the framework's main-thread
// queue all arrive here.
//
// Threads: Post, Current and PostToCurrent are safe from any thread; RunPending is for the main
// thread. The queue is guarded by `_mutex`; work runs outside it, so work may post more work
// (it runs in the next RunPending). Posting a small closure allocates nothing once the queue
// has grown to its load. Each piece remembers where it was posted, and a failure escaping it
// is logged with that place.
//
// Lifetime: a ScopedMainThreadRunner makes a runner and shuts it down. Work that names a runner
// (held through the shared_ptr from Current) can outlive it: once it has shut down, Post refuses
// and the work is destroyed on the posting thread without running. So a reply for a frame loop
// that has gone never runs in the next one.
class MainThreadRunner {
public:
    // The runner of the running frame loop, or null.
    static std::shared_ptr<MainThreadRunner> Current();
    // Post on Current(); false (the work destroyed unrun) when there is none.
    static bool PostToCurrent(Closure work, SourceSite from = SourceSite::Current());

    MainThreadRunner(const MainThreadRunner&) = delete;
    MainThreadRunner& operator=(const MainThreadRunner&) = delete;
    ~MainThreadRunner();

    // Queues the work behind everything posted before it. False once the runner has shut down;
    // the work is then destroyed here, unrun.
    bool Post(Closure work, SourceSite from = SourceSite::Current());

    // Main thread. Runs, in order, the work posted before this call; work posted meanwhile waits
    // for the next call. A failure escaping one piece is logged and the next piece runs. Each
    // piece is destroyed as soon as it has run. Answers how many ran. Does nothing when called
    // from inside a running piece.
    int RunPending();

    // Pieces waiting for RunPending.
    int PendingCount() const;
    bool IsShutDown() const;
    // The thread the runner belongs to (the one that made it).
    std::thread::id thread() const { return _thread; }

private:
    friend class ScopedMainThreadRunner;

    MainThreadRunner();
    void Shutdown();

    struct Posted {
        Closure work;
        SourceSite from;
    };

    const std::thread::id _thread;
    mutable std::mutex _mutex;  // guards _queue and _shutDown
    std::vector<Posted> _queue;
    bool _shutDown = false;
    // Main thread only: the batch being run; it keeps its capacity between frames.
    std::vector<Posted> _running;
    bool _draining = false;
};

// Makes a runner on the calling thread, binds that thread as the main thread and makes the
// runner Current while it lives (a newer one takes over from an older). Destroying it shuts the
// runner down: waiting work is destroyed on this thread, unrun, and later posts are refused.
// Owned by the frame loop (Runtime).
class ScopedMainThreadRunner {
public:
    ScopedMainThreadRunner();
    ~ScopedMainThreadRunner();
    ScopedMainThreadRunner(const ScopedMainThreadRunner&) = delete;
    ScopedMainThreadRunner& operator=(const ScopedMainThreadRunner&) = delete;

    MainThreadRunner* operator->() const { return _runner.get(); }
    MainThreadRunner& operator*() const { return *_runner; }
    const std::shared_ptr<MainThreadRunner>& get() const { return _runner; }

private:
    std::shared_ptr<MainThreadRunner> _runner;
};

}  // namespace engine
