#include "engine/threading/MainThreadRunner.h"

#include <utility>

#include "engine/diagnostics/Debug.h"
#include "engine/threading/LockSoon.h"
#include "engine/threading/MainThread.h"

namespace engine {
namespace {

// Guards `current`.
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<MainThreadRunner>& CurrentRunner() {
    static std::shared_ptr<MainThreadRunner> current;
    return current;
}

}  // namespace

MainThreadRunner::MainThreadRunner() : _thread(std::this_thread::get_id()) {}

MainThreadRunner::~MainThreadRunner() = default;

std::shared_ptr<MainThreadRunner> MainThreadRunner::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentRunner();
}

bool MainThreadRunner::PostToCurrent(Closure work, SourceSite from) {
    const auto runner = Current();
    return runner && runner->Post(std::move(work), from);
}

bool MainThreadRunner::Post(Closure work, SourceSite from) {
    {
        std::unique_lock lock(_mutex, std::defer_lock);
        detail::LockSoon(lock);
        if (!_shutDown) {
            _queue.push_back({std::move(work), from});
            return true;
        }
    }
    return false;  // `work` goes here, outside the lock: its captures may post or log
}

int MainThreadRunner::RunPending() {
    AssertMainThread("MainThreadRunner::RunPending");
    if (_draining) return 0;
    {
        std::unique_lock lock(_mutex, std::defer_lock);
        detail::LockSoon(lock);
        if (_queue.empty()) return 0;
        _running.swap(_queue);  // both keep their capacity: no allocation once warm
    }
    _draining = true;
    const int count = static_cast<int>(_running.size());
    for (auto& posted : _running) {
        CatchAndLog(posted.work, posted.from);
        posted.work.reset();
    }
    _running.clear();
    _draining = false;
    return count;
}

int MainThreadRunner::PendingCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_queue.size());
}

bool MainThreadRunner::IsShutDown() const {
    std::lock_guard lock(_mutex);
    return _shutDown;
}

void MainThreadRunner::Shutdown() {
    std::vector<Posted> dropped;
    {
        std::lock_guard lock(_mutex);
        _shutDown = true;
        dropped.swap(_queue);
    }
    dropped.clear();  // outside the lock: a dropped piece's captures may post (and be refused)
}

ScopedMainThreadRunner::ScopedMainThreadRunner() : _runner(new MainThreadRunner()) {
    std::lock_guard lock(CurrentMutex());
    CurrentRunner() = _runner;
    detail::BindMainThread(_runner->thread());
}

ScopedMainThreadRunner::~ScopedMainThreadRunner() {
    {
        std::lock_guard lock(CurrentMutex());
        if (CurrentRunner() == _runner) {
            CurrentRunner().reset();
            detail::BindMainThread(std::thread::id());
        }
    }
    _runner->Shutdown();
}

}  // namespace engine
