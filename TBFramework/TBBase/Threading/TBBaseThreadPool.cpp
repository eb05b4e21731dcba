#include "TBFramework/TBBase/Threading/TBBaseThreadPool.h"

#include <pthread.h>

#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <string>
#include <utility>

#include "engine/diagnostics/Debug.h"
#include "engine/threading/WorkerPool.h"

namespace TB::Base {
namespace {

// The pool whose task this thread is running, so that Dispose knows it is called from inside.
thread_local const void* runningPool = nullptr;

// Names the engine thread after the pool's worker while its task runs, then gives the name back.
class WorkerName {
public:
    explicit WorkerName(int worker) {
        pthread_getname_np(pthread_self(), _previous, sizeof _previous);
        const std::string name = "Worker " + std::to_string(worker);
        // The kernel keeps 15 characters of a thread's name.
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    }
    ~WorkerName() { pthread_setname_np(pthread_self(), _previous); }
    WorkerName(const WorkerName&) = delete;
    WorkerName& operator=(const WorkerName&) = delete;

private:
    char _previous[16] = {};
};

}  // namespace

struct TBBaseThreadPool::State {
    std::mutex lock;  // guards every field below
    std::condition_variable changed;  // always notified with notify_all
    std::list<int> workers;  // idle workers, longest idle first
    std::list<std::function<void()>> tasks;
    int size = 0;
    int running = 0;
    bool disallowAdd = false;
    bool disposed = false;
};

TBBaseThreadPool::TBBaseThreadPool(int size) : _state(std::make_shared<State>()) {
    _state->size = size;
    for (int i = 0; i < size; ++i) _state->workers.push_back(i);
}

TBBaseThreadPool::~TBBaseThreadPool() { Dispose(); }

bool TBBaseThreadPool::QueueTask(std::function<void()> task) {
    const char* failure = nullptr;
    {
        std::lock_guard lock(_state->lock);
        // Disposed first: the add ban stays set after disposal, and the caller should hear
        // which of the two it ran into.
        if (_state->disposed) {
            failure = DisposedMessage;
        } else if (_state->disallowAdd) {
            failure = DisposingMessage;
        } else {
            _state->tasks.push_back(std::move(task));
            Dispatch(_state);
        }
    }
    // engine::Debug, not TBLogger: this may run on any thread.
    if (failure) engine::Debug::LogError(std::string(ClassName) + ": " + failure);
    return failure == nullptr;
}

// Under the lock: hands queued tasks to idle workers, in queue order.
void TBBaseThreadPool::Dispatch(const std::shared_ptr<State>& state) {
    while (!state->tasks.empty() && !state->workers.empty()) {
        const int worker = state->workers.front();
        state->workers.pop_front();
        auto task = std::move(state->tasks.front());
        state->tasks.pop_front();
        ++state->running;
        engine::WorkerPool::Shared().Post([state, worker, task = std::move(task)]() mutable { RunTask(state, worker, task); });
    }
    if (state->disallowAdd && state->tasks.empty()) state->disposed = true;
    state->changed.notify_all();
}

void TBBaseThreadPool::RunTask(const std::shared_ptr<State>& state, int worker, std::function<void()>& task) {
    {
        const WorkerName name(worker);
        const void* outer = std::exchange(runningPool, state.get());
        // A failing task is logged and its worker goes on with the next one: one bad task must
        // not shrink the pool for the rest of its life.
        try {
            auto run = std::move(task);
            run();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
        runningPool = outer;
    }
    std::lock_guard lock(state->lock);
    --state->running;
    state->workers.push_back(worker);
    Dispatch(state);
}

void TBBaseThreadPool::Dispose() {
    std::unique_lock lock(_state->lock);
    if (_state->disallowAdd || _state->disposed) return;
    _state->disallowAdd = true;
    if (_state->size <= 0 && !_state->tasks.empty()) {
        engine::Debug::LogWarning(std::string(ClassName) + ": disposed with no workers; its queued tasks never ran.");
        _state->tasks.clear();
    }
    if (runningPool == _state.get()) {
        // From one of its own tasks: waiting here would wait on ourselves. The last dispatch
        // marks the pool disposed; the tasks hold the state, so this object may go meanwhile.
        if (_state->tasks.empty()) _state->disposed = true;
        return;
    }
    _state->changed.wait(lock, [this] { return _state->tasks.empty(); });
    _state->disposed = true;
    _state->changed.notify_all();
    _state->changed.wait(lock, [this] { return _state->running == 0; });
}

}  // namespace TB::Base
