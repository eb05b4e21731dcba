#include "TBFramework/TBBase/Threading/TBBaseThreadPool.h"

#include <pthread.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/diagnostics/Debug.h"

namespace TB::Base {

TBBaseThreadPool::TBBaseThreadPool(int size) {
    std::lock_guard lock(_lock);  // workers wait for the whole idle list before they look at it
    for (int i = 0; i < size; ++i) {
        _threads.emplace_back([this, i] { WorkerLoop(i); });
        const std::string name = "Worker " + std::to_string(i);
        // The kernel keeps 15 characters of a thread's name.
        pthread_setname_np(_threads.back().native_handle(), name.substr(0, 15).c_str());
        _workers.push_back(i);
    }
}

TBBaseThreadPool::~TBBaseThreadPool() { Dispose(); }

bool TBBaseThreadPool::QueueTask(std::function<void()> task) {
    const char* failure = nullptr;
    {
        std::lock_guard lock(_lock);
        // Disposed first: the add ban stays set after disposal, and the caller should hear
        // which of the two it ran into.
        if (_disposed) {
            failure = DisposedMessage;
        } else if (_disallowAdd) {
            failure = DisposingMessage;
        } else {
            _tasks.push_back(std::move(task));
            _changed.notify_all();
        }
    }
    // engine::Debug, not TBLogger: this may run on any thread.
    if (failure) engine::Debug::LogError(std::string(ClassName) + ": " + failure);
    return failure == nullptr;
}

void TBBaseThreadPool::WorkerLoop(int index) {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(_lock);
            _changed.wait(lock, [this, index] {
                return _disposed || (!_tasks.empty() && !_workers.empty() && _workers.front() == index);
            });
            if (_disposed) return;
            task = std::move(_tasks.front());
            _tasks.pop_front();
            _workers.pop_front();
            _changed.notify_all();
        }
        // A failing task is logged and its worker goes on with the next one: one bad task must
        // not shrink the pool for the rest of its life.
        try {
            task();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
        std::lock_guard lock(_lock);
        _workers.push_back(index);
        _changed.notify_all();
    }
}

void TBBaseThreadPool::Dispose() {
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(_lock);
        if (_disallowAdd || _disposed) return;
        _disallowAdd = true;
        if (_threads.empty() && !_tasks.empty()) {
            engine::Debug::LogWarning(std::string(ClassName) + ": disposed with no workers; its queued tasks never ran.");
            _tasks.clear();
        }
        _changed.wait(lock, [this] { return _tasks.empty(); });
        _disposed = true;
        _changed.notify_all();
        threads = std::move(_threads);
    }
    for (auto& thread : threads) {
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();  // disposed from one of its own tasks: that worker ends by itself
        } else {
            thread.join();
        }
    }
}

}  // namespace TB::Base
