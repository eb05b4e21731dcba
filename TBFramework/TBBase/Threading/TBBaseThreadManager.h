#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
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
// scene loads. Any thread queues callbacks for the main thread; RunAsync hands work to a small
// process-wide worker pool, at most `maxThreads` pieces at once.
class TBBaseThreadManager : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseThreadManager";
    static constexpr int maxThreads = 8;

    ~TBBaseThreadManager() override;

    // Makes the manager once, on the main thread while the app is playing. Registered to run
    // after the first scene has loaded, so it exists before any worker asks for it.
    static void Initialize();
    // Runs Initialize, then answers the live manager; null once it has been disabled.
    static TBBaseThreadManager* Current();

    // Safe from any thread. A callback queued with delay 0 runs in the next frame, in queue
    // order; with a delay (negative included) in the first frame whose scaled game time reaches
    // the due time (from another thread the delay counts from the frame that takes the item
    // over, as the game clock belongs to the main thread). Without a live manager the callback
    // is dropped with an error line.
    static void QueueOnMainThread(std::function<void()> action, float delaySeconds = 0);
    // Runs the action on a worker once fewer than `maxThreads` pieces run; a failure it raises
    // is swallowed. Called from another thread, the start is handed to the main thread first.
    static void RunAsync(std::function<void()> action);

    // Pieces of RunAsync work running now.
    static int NumThreads() { return numThreads.load(); }

protected:
    void Awake() override;
    void OnDisable() override;
    // Drains both queues; allocates nothing once the batch lists have grown to the load.
    void Update() override;

private:
    static void RegisterReset();
    static void ClearCurrent(TBBaseThreadManager* manager);
    static engine::Routine StartWhenFree(std::function<void()> action);

    // Set on the main thread. Cleared under the `_actions` lock, after which the `_delayed` lock
    // is taken once: a queuer that found the manager under either lock has appended before the
    // manager goes.
    static std::atomic<TBBaseThreadManager*> _current;
    static std::atomic<bool> initialized;
    static std::atomic<int> numThreads;

    // Static so that a queuer can test `_current` and append under one lock.
    static std::mutex _actionsLock;  // guards _actions
    static std::mutex _delayedLock;  // guards _delayed

    std::vector<std::function<void()>> _actions;
    // Main thread only. Entries before `_actionsNext` have run; a failed batch leaves the rest
    // here, in order, for the next frame.
    std::vector<std::function<void()>> _currentActions;
    size_t _actionsNext = 0;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<DelayedQueueItem> _currentDelayed;
    size_t _delayedNext = 0;
};

}  // namespace TB::Base
