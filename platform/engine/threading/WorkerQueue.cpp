/*
 * Turns a stream of posted items into a few pool tasks that drain it. Post and Drain meet in the
 * shared State: Post counts a runner under the lock before it asks the pool for one, and Drain
 * uncounts itself in the same lock hold that finds the queue empty, so an item posted around that
 * moment is either seen by that runner or starts a new one.
 */
#include "engine/threading/WorkerQueue.h"

#include <algorithm>
#include <utility>

#include "engine/diagnostics/Debug.h"
#include "engine/threading/WorkerPool.h"

namespace engine {

WorkerQueue::WorkerQueue(int maxRunners, std::size_t itemsPerRunner, WorkerPool* pool)
    : _maxRunners(std::max(1, maxRunners)),
      _itemsPerRunner(std::max<std::size_t>(1, itemsPerRunner)),
      _pool(pool ? *pool : WorkerPool::Shared()),
      _state(std::make_shared<State>()) {}

// Runners hold the state: items already posted are still run.
WorkerQueue::~WorkerQueue() = default;

bool WorkerQueue::Post(Closure item, SourceSite from) {
    {
        const std::lock_guard lock(_state->mutex);
        _state->items.push_back({std::move(item), from});
        // With 4 items per runner and at most 2 runners, the first item starts one runner, a fifth
        // waiting item (5 > 1 * 4) starts the second, and later ones just wait.
        const bool wanted = _state->runners == 0 ||
                            (_state->runners < _maxRunners &&
                             _state->items.size() > static_cast<std::size_t>(_state->runners) * _itemsPerRunner);
        if (!wanted) return true;
        ++_state->runners;
    }
    if (_pool.Post([state = _state] { Drain(state); }, from)) return true;
    // The pool is going. A runner still running takes the item; without one nothing would, so
    // what waits is dropped here, outside the lock.
    std::deque<Item> dropped;
    {
        const std::lock_guard lock(_state->mutex);
        --_state->runners;
        if (_state->runners > 0) return true;
        dropped = std::move(_state->items);
    }
    return false;
}

void WorkerQueue::Drain(const std::shared_ptr<State>& state) {
    while (true) {
        Item item;
        {
            const std::lock_guard lock(state->mutex);
            if (state->items.empty()) {
                --state->runners;
                return;
            }
            item = std::move(state->items.front());
            state->items.pop_front();
        }
        // Run outside the lock, so an item may post to this same queue.
        CatchAndLog(item.work, item.from);
    }
}

std::size_t WorkerQueue::waiting() const {
    const std::lock_guard lock(_state->mutex);
    return _state->items.size();
}

int WorkerQueue::runners() const {
    const std::lock_guard lock(_state->mutex);
    return _state->runners;
}

}  // namespace engine
