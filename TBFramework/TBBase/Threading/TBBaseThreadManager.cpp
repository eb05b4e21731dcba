#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/threading/MainThread.h"
#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerPool.h"

namespace TB::Base {
namespace {

// Drops the entries of a batch that have run; what a failed batch left stays, in order.
template <class Batch>
void DropRun(Batch& batch, size_t& next) {
    if (next >= batch.size()) {
        batch.clear();
    } else {
        batch.erase(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(next));
    }
    next = 0;
}

// Runs the delayed batch from `next` on, in order. A failure is logged and ends the pass: `next`
// is left just past the failed entry so the rest runs in the next frame instead of being lost.
bool RunDelayedBatch(std::vector<DelayedQueueItem>& batch, size_t& next) {
    while (next < batch.size()) {
        // Moved out so the callback's captures go as soon as it has run.
        auto entry = std::move(batch[next++]);
        try {
            entry.action();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
            return false;
        }
    }
    return true;
}

void LogNoManager() {
    // engine::Debug, not TBLogger: this may run on a worker thread.
    engine::Debug::LogError(std::string(TBBaseThreadManager::ClassName) +
                            ": there is no live manager; the queued callback was dropped.");
}

}  // namespace

std::atomic<TBBaseThreadManager*> TBBaseThreadManager::_current{nullptr};
std::atomic<bool> TBBaseThreadManager::initialized{false};
std::atomic<int> TBBaseThreadManager::numThreads{0};
std::vector<std::function<void()>> TBBaseThreadManager::_parked;
int TBBaseThreadManager::_failedFrame = -1;

TBBaseThreadManager::~TBBaseThreadManager() {
    // A world torn down skips OnDisable.
    ClearCurrent(this);
}

void TBBaseThreadManager::RegisterReset() {
    static const engine::StaticStateReset reset("TB::Base::TBBaseThreadManager", [] {
        // Work of the last world still on a worker finishes first, so the count starts at 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (numThreads.load() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (numThreads.load() > 0)
            engine::Debug::LogError(std::string(ClassName) + ": RunAsync work still running at reset.");
        ClearCurrent(_current.load());
        initialized = false;
        numThreads = 0;
        _parked.clear();
        _failedFrame = -1;
    });
}

void TBBaseThreadManager::Initialize() {
    // Only the main thread makes engine objects; the start-up hook makes the manager early.
    if (!engine::MainThread::IsCurrent() || initialized.load() || !engine::Application::isPlaying()) return;
    RegisterReset();
    initialized = true;
    auto* go = engine::GameObject::Create(ClassName);
    _current = go->AddComponent<TBBaseThreadManager>();
    engine::DontDestroyOnLoad(go);
}

TBBaseThreadManager* TBBaseThreadManager::Current() {
    Initialize();
    return _current.load();
}

void TBBaseThreadManager::Awake() {
    _current = this;
    initialized = true;
}

void TBBaseThreadManager::OnEnable() {
    // Enabled again after a disable: the manager is live again, and what waited runs first.
    _current = this;
    if (!_parked.empty()) PostFlush();
}

void TBBaseThreadManager::OnDisable() { ClearCurrent(this); }

void TBBaseThreadManager::ClearCurrent(TBBaseThreadManager* manager) {
    if (!manager) return;
    TBBaseThreadManager* expected = manager;
    _current.compare_exchange_strong(expected, nullptr);
}

void TBBaseThreadManager::QueueOnMainThread(std::function<void()> action, float delaySeconds) {
    const bool onMainThread = engine::MainThread::IsCurrent();
    if (delaySeconds != 0 && !onMainThread) {
        // The due time comes from the game clock, which belongs to the main thread: hand the
        // queueing over, so the delay counts from the frame that takes it.
        QueueOnMainThread([action = std::move(action), delaySeconds]() mutable {
            QueueOnMainThread(std::move(action), delaySeconds);
        });
        return;
    }
    if (onMainThread) Initialize();
    TBBaseThreadManager* manager = _current.load();
    if (!manager) {
        LogNoManager();
        return;
    }
    if (delaySeconds != 0) {
        const auto due = static_cast<float>(engine::Time::timeAsDouble() + delaySeconds);
        manager->_delayed.push_back({due, engine::Delegate<void()>(std::move(action))});
        return;
    }
    if (!engine::MainThreadRunner::PostToCurrent([action = std::move(action)]() mutable { RunQueued(action); }))
        LogNoManager();
}

bool TBBaseThreadManager::CanRunQueued() {
    return _current.load() != nullptr && _failedFrame != engine::Time::frameCount();
}

void TBBaseThreadManager::RunQueued(std::function<void()>& action) {
    // Parked callbacks come first, so a callback never overtakes one queued before it.
    if (!CanRunQueued() || !RunParked()) {
        if (action) _parked.push_back(std::move(action));
        return;
    }
    if (action) RunOne(action);
}

bool TBBaseThreadManager::RunParked() {
    size_t next = 0;
    while (next < _parked.size() && CanRunQueued()) {
        auto action = std::move(_parked[next++]);
        RunOne(action);
    }
    _parked.erase(_parked.begin(), _parked.begin() + static_cast<std::ptrdiff_t>(next));
    return _parked.empty();
}

void TBBaseThreadManager::RunOne(std::function<void()>& action) {
    // Moved out so the callback's captures go as soon as it has run.
    auto run = std::move(action);
    try {
        run();
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
        _failedFrame = engine::Time::frameCount();
        PostFlush();  // what this frame parks from here on runs in the next one
    }
}

void TBBaseThreadManager::PostFlush() {
    engine::MainThreadRunner::PostToCurrent([] {
        std::function<void()> none;
        RunQueued(none);
    });
}

void TBBaseThreadManager::RunAsync(std::function<void()> action) {
    if (!engine::MainThread::IsCurrent()) {
        // The cap is tested on the main thread only.
        QueueOnMainThread([action = std::move(action)]() mutable { RunAsync(std::move(action)); });
        return;
    }
    TBBaseThreadManager* manager = Current();
    if (!manager) {
        engine::Debug::LogError(std::string(ClassName) + ": there is no live manager; RunAsync work was dropped.");
        return;
    }
    manager->StartCoroutine(StartWhenFree(std::move(action)));
}

engine::Routine TBBaseThreadManager::StartWhenFree(std::function<void()> action) {
    // Test and increment both happen here, on the main thread, so two waiting starts can never
    // take the last free place together.
    while (numThreads.load() >= maxThreads) co_await engine::NextFrame();
    numThreads.fetch_add(1);
    engine::WorkerPool::Shared().Post([action = std::move(action)]() mutable {
        {
            auto work = std::move(action);
            try {
                work();
            } catch (...) {
                // Logged, and the work item simply ends: the backend parsing ends its item this
                // way after reporting the failed step itself.
                engine::Debug::LogError(std::string(ClassName) + ": RunAsync work failed: " +
                                        engine::Debug::Describe(std::current_exception()));
            }
        }  // the work's captures go before the count does
        numThreads.fetch_sub(1);
    });
}

void TBBaseThreadManager::Update() {
    // A failed immediate callback ended this frame's processing; the delayed pass waits too.
    if (_failedFrame == engine::Time::frameCount()) return;
    // No allocation here once warm: the batch list keeps its capacity, DelayedQueueItem moves
    // without allocating, and erase/clear only shrink.
    DropRun(_currentDelayed, _delayedNext);
    // Rounding both sides to float keeps "due <= now" true whenever it holds in double.
    const auto now = static_cast<float>(engine::Time::timeAsDouble());
    // One stable pass: due items move out in queue order, the rest close up behind. Equal items
    // are interchangeable, so this is the same as removing each first equal item.
    size_t kept = 0;
    for (size_t i = 0; i < _delayed.size(); ++i) {
        if (_delayed[i].time <= now) {
            _currentDelayed.push_back(std::move(_delayed[i]));
        } else {
            if (kept != i) _delayed[kept] = std::move(_delayed[i]);
            ++kept;
        }
    }
    _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(kept), _delayed.end());
    RunDelayedBatch(_currentDelayed, _delayedNext);
}

}  // namespace TB::Base
