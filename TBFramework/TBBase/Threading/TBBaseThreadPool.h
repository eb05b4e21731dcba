#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace TB::Base {

// A small fixed pool of named worker threads ("Worker 0", "Worker 1", ...). Tasks start strictly
// in queue order, each on the worker that has been idle longest. Disposed by Dispose or by the
// destructor: queued tasks still run, then the workers end.
class TBBaseThreadPool {
public:
    static constexpr const char* ClassName = "TBBaseThreadPool";
    static constexpr const char* DisposingMessage =
        "This ThreadPool instance is in the process of being disposed, can't add anymore";
    static constexpr const char* DisposedMessage = "This ThreadPool instance has already been disposed";

    explicit TBBaseThreadPool(int size);
    ~TBBaseThreadPool();
    TBBaseThreadPool(const TBBaseThreadPool&) = delete;
    TBBaseThreadPool& operator=(const TBBaseThreadPool&) = delete;

    // Safe from any thread. False, with an error line giving the reason, once disposing began.
    bool QueueTask(std::function<void()> task);
    // Waits until the queue is empty and every worker has ended; a second call does nothing.
    void Dispose();

private:
    void WorkerLoop(int index);

    std::mutex _lock;  // guards every field below
    std::condition_variable _changed;  // always notified with notify_all
    std::vector<std::thread> _threads;
    std::list<int> _workers;  // idle workers (indexes into _threads), longest idle first
    std::list<std::function<void()>> _tasks;
    bool _disallowAdd = false;
    bool _disposed = false;
};

}  // namespace TB::Base
