#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::Base {
namespace {

// Dynamic initialisation runs on the thread that runs main, which is the frame loop's thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

bool IsMainThread() { return std::this_thread::get_id() == mainThreadId; }

// The system pool behind RunAsync: a fixed set of workers fed by one queue, enough of them for
// the manager's cap. Made on first use and kept for the process; its threads are never joined,
// so leaving the process never waits on work that is stuck.
class SystemThreadPool {
public:
    static SystemThreadPool& Instance() {
        static auto* pool = new SystemThreadPool(TBBaseThreadManager::maxThreads);
        return *pool;
    }

    void Enqueue(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _work.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    explicit SystemThreadPool(int size) {
        for (int i = 0; i < size; ++i) std::thread([this] { Loop(); }).detach();
    }

    void Loop() {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return !_work.empty(); });
                work = std::move(_work.front());
                _work.pop_front();
            }
            work();
        }
    }

    std::mutex _mutex;  // guards _work
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
};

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

void Call(std::function<void()>& action) { action(); }
void Call(DelayedQueueItem& item) { item.action(); }

// Runs the batch from `next` on, in order. A failure is logged and ends the pass: `next` is
// left just past the failed entry so the rest runs in the next frame instead of being lost.
template <class Batch>
bool RunBatch(Batch& batch, size_t& next) {
    while (next < batch.size()) {
        // Moved out so the callback's captures go as soon as it has run.
        auto entry = std::move(batch[next++]);
        try {
            Call(entry);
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
std::mutex TBBaseThreadManager::_actionsLock;
std::mutex TBBaseThreadManager::_delayedLock;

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
    });
}

void TBBaseThreadManager::Initialize() {
    // Only the main thread makes engine objects; the start-up hook makes the manager early.
    if (!IsMainThread() || initialized.load() || !engine::Application::isPlaying()) return;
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

void TBBaseThreadManager::OnDisable() { ClearCurrent(this); }

void TBBaseThreadManager::ClearCurrent(TBBaseThreadManager* manager) {
    if (!manager) return;
    {
        std::lock_guard lock(_actionsLock);
        TBBaseThreadManager* expected = manager;
        _current.compare_exchange_strong(expected, nullptr);
    }
    // Waits out a queuer that found the manager under this lock.
    std::lock_guard lock(_delayedLock);
}

void TBBaseThreadManager::QueueOnMainThread(std::function<void()> action, float delaySeconds) {
    const bool onMainThread = IsMainThread();
    if (delaySeconds != 0 && !onMainThread) {
        // The due time comes from the game clock, which belongs to the main thread: hand the
        // queueing over, so the delay counts from the frame that takes it.
        QueueOnMainThread([action = std::move(action), delaySeconds]() mutable {
            QueueOnMainThread(std::move(action), delaySeconds);
        });
        return;
    }
    if (onMainThread) Initialize();
    if (delaySeconds != 0) {
        std::lock_guard lock(_delayedLock);
        TBBaseThreadManager* manager = _current.load();
        if (!manager) {
            LogNoManager();
            return;
        }
        const auto due = static_cast<float>(engine::Time::timeAsDouble() + delaySeconds);
        manager->_delayed.push_back({due, engine::Delegate<void()>(std::move(action))});
        return;
    }
    std::lock_guard lock(_actionsLock);
    TBBaseThreadManager* manager = _current.load();
    if (!manager) {
        LogNoManager();
        return;
    }
    manager->_actions.push_back(std::move(action));
}

void TBBaseThreadManager::RunAsync(std::function<void()> action) {
    if (!IsMainThread()) {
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
    SystemThreadPool::Instance().Enqueue([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Swallowed without a line: callers end their work item by failing (backend parsing).
        }
        numThreads.fetch_sub(1);
    });
}

void TBBaseThreadManager::Update() {
    // No allocation here once warm: the batch lists keep their capacity, std::function and
    // DelayedQueueItem move without allocating, and erase/clear only shrink.
    DropRun(_currentActions, _actionsNext);
    {
        std::lock_guard lock(_actionsLock);
        for (auto& action : _actions) _currentActions.push_back(std::move(action));
        _actions.clear();
    }
    // A failed callback ends this frame's processing; the delayed pass waits for the next frame.
    if (!RunBatch(_currentActions, _actionsNext)) return;

    DropRun(_currentDelayed, _delayedNext);
    {
        std::lock_guard lock(_delayedLock);
        // Rounding both sides to float keeps "due <= now" true whenever it holds in double.
        const auto now = static_cast<float>(engine::Time::timeAsDouble());
        // One stable pass: due items move out in queue order, the rest close up behind. Equal
        // items are interchangeable, so this is the same as removing each first equal item.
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
    }
    RunBatch(_currentDelayed, _delayedNext);
}

}  // namespace TB::Base
