#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace TB::Base {

// A callback queued with a delay: due once the scaled game time reaches `time`.
struct DelayedQueueItem {
    float time = 0;
    engine::Delegate<void()> action;

    friend bool operator==(const DelayedQueueItem&, const DelayedQueueItem&) = default;
};

// The framework's bridge to other threads, on a hidden object "TBBaseThreadManager" kept across
// scene loads: a front end over the engine's main-thread runner and worker pool.
//
// Threads: QueueOnMainThread and RunAsync are safe from any thread; everything else is for the
// main thread. A callback queued with delay 0 goes into the engine's main-thread queue
// (engine::MainThreadRunner) and runs in the next frame, in queue order. Delayed callbacks wait
// in `_delayed`, which only the main thread touches (a worker's delayed callback is handed over
// through the immediate queue first), and run in the manager's Update. RunAsync work runs on the
// engine's worker pool, at most `maxThreads` pieces at once; the cap is tested and counted on
// the main thread, and `numThreads` is changed only atomically.
class TBBaseThreadManager : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseThreadManager";
    static constexpr int maxThreads = 8;

    ~TBBaseThreadManager() override;

    // Makes the manager once, on the main thread while the app is playing. Registered to run
    // after the first scene has loaded, so it exists before any worker asks for it.
    static void Initialize();
    // Runs Initialize, then answers the live manager; null while it is disabled.
    static TBBaseThreadManager* Current();

    // Safe from any thread. A callback queued with delay 0 runs in the next frame, in queue
    // order, before that frame's delayed callbacks; with a delay (negative included) in the
    // first frame whose scaled game time reaches the due time (from another thread the delay
    // counts from the frame that takes the item over, as the game clock belongs to the main
    // thread). Without a live manager the callback is dropped with an error line. Callbacks
    // already queued wait while the manager is disabled and run once it is enabled again.
    // A callback that fails is logged and ends that frame's processing: the callbacks after it
    // run in the next frame, ahead of later ones, and the frame's delayed pass waits too.
    static void QueueOnMainThread(std::function<void()> action, float delaySeconds = 0);
    // Runs the action on a worker once fewer than `maxThreads` pieces run. A failure escaping it
    // is logged as an error and the running count still goes down. Called from another thread,
    // the start is handed to the main thread first.
    static void RunAsync(std::function<void()> action);

    // Pieces of RunAsync work running now.
    static int NumThreads() { return numThreads.load(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The delayed pass; allocates nothing once the batch list has grown to the load.
    void Update() override;

private:
    static void RegisterReset();
    static void ClearCurrent(TBBaseThreadManager* manager);
    static engine::Routine StartWhenFree(std::function<void()> action);
    // The main-thread end of QueueOnMainThread, run from the engine's queue.
    static void RunQueued(std::function<void()>& action);
    static bool CanRunQueued();
    static bool RunParked();
    static void RunOne(std::function<void()>& action);
    static void PostFlush();

    // Set on the main thread (Awake, OnEnable), cleared when disabled; read from any thread.
    static std::atomic<TBBaseThreadManager*> _current;
    static std::atomic<bool> initialized;
    static std::atomic<int> numThreads;

    // Main thread only. Queued callbacks that could not run when their turn came (the manager
    // was disabled, or an earlier callback of that frame failed), in queue order; they run
    // before any later callback.
    static std::vector<std::function<void()>> _parked;
    // Main thread only: the frame whose immediate callbacks failed; its processing has ended.
    static int _failedFrame;

    // Main thread only. Entries before `_delayedNext` have run; a failed batch leaves the rest
    // here, in order, for the next frame.
    std::vector<DelayedQueueItem> _delayed;
    std::vector<DelayedQueueItem> _currentDelayed;
    size_t _delayedNext = 0;
};

}  // namespace TB::Base
