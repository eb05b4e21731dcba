#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/diagnostics/SourceSite.h"
#include "engine/threading/Closure.h"

namespace engine {

class WorkerPool;

// Many small jobs handed to the worker pool as a stream rather than a task each: items wait here
// and at most `maxRunners` pool tasks take them in the order posted. A scene that asks for fifty
// sound decodes in one frame so wakes one or two threads, not fifty; on a loaded machine every
// woken worker is one more thread taking a core from the main thread in the very frame that
// posts.
//
// A runner starts for the first item and another while more than `itemsPerRunner` items wait per
// runner, up to `maxRunners`. A runner that finds the queue empty ends, so an idle queue holds no
// thread. While a runner runs it counts as the pool's unfinished task, so a stepped run waits for
// the whole stream as it waited for the single tasks.
//
// Threads: Post is safe from any thread. Failures: an exception escaping an item is logged with
// where the item was posted, and the runner goes on with the next item.
class WorkerQueue {
public:
    // On the process's shared pool unless another is given (tests).
    explicit WorkerQueue(int maxRunners, std::size_t itemsPerRunner, WorkerPool* pool = nullptr);
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // False (the item destroyed unrun) once the pool is being destroyed.
    bool Post(Closure item, SourceSite from = SourceSite::Current());

    // Items posted and not yet taken by a runner.
    std::size_t waiting() const;
    // Runners started and not yet ended.
    int runners() const;

private:
    struct Item {
        Closure work;
        SourceSite from;
    };
    // Shared with the runners, so the queue may go while one still drains.
    struct State {
        mutable std::mutex mutex;  // guards both fields
        std::deque<Item> items;
        int runners = 0;
    };
    static void Drain(const std::shared_ptr<State>& state);

    const int _maxRunners;
    const std::size_t _itemsPerRunner;
    WorkerPool& _pool;
    std::shared_ptr<State> _state;
};

}  // namespace engine
