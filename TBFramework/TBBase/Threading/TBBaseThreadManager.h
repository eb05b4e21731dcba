#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/diagnostics/SourceSite.h"

namespace TB::Base {

// A callback queued with a delay: due once the scaled game time reaches `time`.
struct DelayedQueueItem {
    float time = 0;
    engine::Delegate<void()> action;

    friend bool operator==(const DelayedQueueItem&, const DelayedQueueItem&) = default;
};

// The framework's bridge to other threads, on a hidden object "TBBaseThreadManager" kept across
// scene loads: a front end over the engine's main-thread runner, scheduler and worker pool.
//
// Threads: QueueOnMainThread and RunAsync are safe from any thread; everything else is for the
// main thread. A callback queued with delay 0 goes into the engine's main-thread queue
// (engine::MainThreadRunner, whose lock guards it for the other threads: the frame moves what is
// queued out under that lock and runs it after releasing it) and runs in the next frame, in
// queue order. A delayed callback is a routine of the manager waiting on the engine scheduler's
// timed waits for its due time; from another thread it is handed over through the main-thread
// queue first, as the game clock belongs to the main thread. Delayed callbacks due in a frame run
// in its Routines phase, after that frame's immediate callbacks, in the order they were queued;
// like the manager's other routines they go with its object.
// RunAsync work runs on the engine's worker pool, at most `maxThreads` pieces at once; the cap is
// tested and counted on the main thread, and `numThreads` is changed only atomically.
//
// Each callback and piece of work remembers where it was queued; a failure is logged with it.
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
    static void QueueOnMainThread(std::function<void()> action, float delaySeconds = 0,
                                  engine::SourceSite from = engine::SourceSite::Current());
    // Runs the action on a worker once fewer than `maxThreads` pieces run. A failure escaping it
    // is logged as an error and the running count still goes down. Called from another thread,
    // the start is handed to the main thread first.
    static void RunAsync(std::function<void()> action, engine::SourceSite from = engine::SourceSite::Current());

    // Pieces of RunAsync work running now.
    static int NumThreads() { return numThreads.load(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A callback and where it was queued.
    struct Queued {
        std::function<void()> action;
        engine::SourceSite from;
    };

    static void RegisterReset();
    static void ClearCurrent(TBBaseThreadManager* manager);
    static engine::Routine StartWhenFree(std::function<void()> action, engine::SourceSite from);
    // Waits for the due time (game clock, in seconds), then runs the callback. The callback is
    // kept as it came, not wrapped again, and the due time keeps the clock's double precision.
    static engine::Routine RunDelayed(double due, std::function<void()> action, engine::SourceSite from);
    // The main-thread end of QueueOnMainThread, run from the engine's queue.
    static void RunQueued(Queued& queued);
    static bool CanRunQueued();
    static bool RunParked();
    static void RunOne(Queued& queued);
    static void PostFlush();

    // Set on the main thread (Awake, OnEnable), cleared when disabled; read from any thread.
    static std::atomic<TBBaseThreadManager*> _current;
    static std::atomic<bool> initialized;
    static std::atomic<int> numThreads;

    // Main thread only. Queued callbacks that could not run when their turn came (the manager
    // was disabled, or an earlier callback of that frame failed), in queue order; they run
    // before any later callback.
    static std::vector<Queued> _parked;
    // Main thread only: the frame in which a callback failed; its processing has ended, and
    // delayed callbacks due in it wait for the next frame.
    static int _failedFrame;
};

}  // namespace TB::Base
