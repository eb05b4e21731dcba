#pragma once
// The textbook forms of the engine's hand-overs, the peers its queues are printed against: a
// main-thread queue of closures behind one mutex, swapped out and run in turn, and a pool whose
// workers take closures from one mutex-and-condition queue.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

class TextbookMainQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(work));
    }
    // Runs what was posted before the call; returns how many ran.
    std::size_t RunPending() {
        {
            std::lock_guard lock(_mutex);
            _running.swap(_items);
        }
        for (auto& work : _running) work();
        const std::size_t ran = _running.size();
        _running.clear();
        return ran;
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _items, _running;
};

class TextbookPool {
public:
    explicit TextbookPool(int threads) {
        for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
    }
    ~TextbookPool() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
    }
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _tasks.push_back(std::move(work));
        }
        _wake.notify_one();
    }
    // The task on a worker, then its reply through the main queue.
    void PostAndReply(std::function<void()> task, std::function<void()> reply, TextbookMainQueue& main) {
        Post([task = std::move(task), reply = std::move(reply), &main]() mutable {
            task();
            main.Post(std::move(reply));
        });
    }

private:
    void Work() {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
                if (_tasks.empty()) return;
                work = std::move(_tasks.front());
                _tasks.pop_front();
            }
            work();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace bench
