#include "engine/threading/WorkerPool.h"

#include <pthread.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/DebugCheck.h"
#include "engine/threading/LockSoon.h"
#include "engine/threading/MainThread.h"
#include "engine/threading/MainThreadRunner.h"

namespace engine {
namespace {

// The pool whose thread this is, for IsWorkerThread.
thread_local const WorkerPool* currentPool = nullptr;

// How long a thread out of work watches the queue before it sleeps: some tens of microseconds.
constexpr int WatchRounds = 2000;

}  // namespace

WorkerPool& WorkerPool::Shared() {
    static auto* pool = [] {
        auto* made = new WorkerPool(SharedMaxThreads);
        // A child of a fork has none of the parent's threads: without this its tasks would wait
        // for workers that do not exist (a test that runs the app in a child hung so).
        ::pthread_atfork([] { Shared()._mutex.lock(); }, [] { Shared()._mutex.unlock(); }, [] { Shared().ForgetThreadsAfterFork(); });
        return made;
    }();
    return *pool;
}

void WorkerPool::ForgetThreadsAfterFork() {
    // The lock was taken before the fork: the fields are whole. The parent's threads are not
    // here, so their handles are let go unjoined, and their running tasks never end here.
    new std::vector<std::thread>(std::move(_threads));
    _threads.clear();
    _starting = _watching = _sleeping = _woken = 0;
    // The parent's sleepers are in its condition's state: the child starts from a new one.
    new (&_wake) std::condition_variable();
    _unclaimed.store(_count);
    _unfinished.store(static_cast<int>(_count));
    _mutex.unlock();
    // New threads come with the next task posted; waiting ones start one now.
    if (_count > 0 && !_stopping) {
        std::lock_guard lock(_mutex);
        ++_starting;
        _threads.emplace_back([this] { WorkerLoop(); });
    }
}

WorkerPool::WorkerPool(int maxThreads) : _maxThreads(std::max(1, maxThreads)) {}

WorkerPool::~WorkerPool() {
    ENGINE_DCHECK(!IsWorkerThread(), "WorkerPool destroyed by one of its own tasks: it would wait for itself to end");
    std::vector<Item> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped = std::move(_queue);
        _unfinished.fetch_sub(static_cast<int>(_count));
        _count = 0;
        _unclaimed.store(0);
        threads = std::move(_threads);
    }
    _wake.notify_all();
    dropped.clear();
    for (auto& thread : threads) thread.join();
}

bool WorkerPool::Post(Closure task, SourceSite from) { return Enqueue({std::move(task), {}, {}, from}); }

bool WorkerPool::PostAndReply(Closure task, Closure reply, SourceSite from) {
    AssertMainThread("WorkerPool::PostAndReply");
    auto replyTo = MainThreadRunner::Current();
    if (!replyTo) {
        Debug::LogError("WorkerPool::PostAndReply: no main-thread runner to reply on; the task was not run.");
        return false;
    }
    return Enqueue({std::move(task), std::move(reply), std::move(replyTo), from});
}

bool WorkerPool::Enqueue(Item item) {
    bool wake = false;
    {
        std::unique_lock lock(_mutex, std::defer_lock);
        detail::LockSoon(lock);
        if (_stopping) return false;  // `item` goes on return, outside the lock
        if (_count == _queue.size()) {
            // Full: unroll the ring into one twice the size.
            std::vector<Item> grown(std::max<std::size_t>(16, _queue.size() * 2));
            for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_queue[(_head + i) % _queue.size()]);
            _queue = std::move(grown);
            _head = 0;
        }
        _queue[(_head + _count) % _queue.size()] = std::move(item);
        ++_count;
        _unfinished.fetch_add(1, std::memory_order_relaxed);
        const std::size_t unclaimed = _unclaimed.fetch_add(1) + 1;
        if (static_cast<int>(unclaimed) <= _starting + _watching + _woken) return true;  // a taker is on its way
        if (_sleeping > _woken) {
            ++_woken;
            wake = true;
        } else if (static_cast<int>(_threads.size()) < _maxThreads) {
            const int index = static_cast<int>(_threads.size());
            ++_starting;
            _threads.emplace_back([this] { WorkerLoop(); });
            const std::string name = "Pool Worker " + std::to_string(index);
            pthread_setname_np(_threads.back().native_handle(), name.substr(0, 15).c_str());
        }
    }
    if (wake) _wake.notify_one();
    return true;
}

int WorkerPool::threadCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_threads.size());
}

bool WorkerPool::IsWorkerThread() const { return currentPool == this; }

bool WorkerPool::TryClaim() {
    std::size_t unclaimed = _unclaimed.load(std::memory_order_relaxed);
    while (unclaimed > 0) {
        if (_unclaimed.compare_exchange_weak(unclaimed, unclaimed - 1, std::memory_order_acquire,
                                             std::memory_order_relaxed))
            return true;
    }
    return false;
}

void WorkerPool::WorkerLoop() {
    currentPool = this;
    std::unique_lock lock(_mutex, std::defer_lock);
    detail::LockSoon(lock);
    --_starting;
    while (true) {
        if (!TryClaim()) {
            if (_stopping) return;
            // Watch for a while, then sleep.
            ++_watching;
            lock.unlock();
            bool claimed = false;
            for (int i = 0; i < WatchRounds && !(claimed = TryClaim()); ++i) detail::CpuRelax();
            detail::LockSoon(lock);
            --_watching;
            if (!claimed && !TryClaim()) {
                if (!_stopping) {
                    ++_sleeping;
                    _wake.wait(lock);
                    --_sleeping;
                    if (_woken > 0) --_woken;
                }
                continue;
            }
        }
        if (_count == 0) {
            // Only a stopping pool drops claimed items; anywhere else the claims are out of step.
            ENGINE_DCHECK(_stopping, "WorkerPool: a claimed item is not in the queue");
            continue;
        }
        Item item = std::move(_queue[_head]);
        _head = (_head + 1) % _queue.size();
        --_count;
        lock.unlock();
        Run(item);
        item = {};  // what the task captured goes before the next task starts
        _unfinished.fetch_sub(1, std::memory_order_release);
        detail::LockSoon(lock);
    }
}

void WorkerPool::Run(Item& item) {
    CatchAndLog(item.task, item.from);
    item.task.reset();
    if (!item.reply) return;
    // Refused once the frame loop has gone: the reply is then destroyed here, unrun.
    item.replyTo->Post(std::move(item.reply), item.from);
}

}  // namespace engine
