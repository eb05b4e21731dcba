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

void LogNoManager() {
    // engine::Debug, not TBLogger: this may run on a worker thread.
    engine::Debug::LogError(std::string(TBBaseThreadManager::ClassName) +
                            ": there is no live manager; the queued callback was dropped.");
}

// Delayed callbacks resume only while the manager is live and no callback of the frame failed;
// otherwise they wait a frame at a time, ahead of the timed waits that fall due later.
class DelayGate final : public engine::detail::ResumeGate {
public:
    explicit DelayGate(bool (*canRun)()) : _canRun(canRun) {}
    Decision OnResume() override { return _canRun() ? Decision::Continue : Decision::Hold; }

private:
    bool (*_canRun)();
};

// The due time as a timed wait of the engine's scheduler, resumed through the gate. It joins the
// frame it was queued in while that frame's timed pass has not run, so a callback queued with a
// delay before the Routines phase (by an immediate callback, say) is due in that frame.
struct DueAt {
    double due;
    engine::detail::ResumeGate* gate;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto& scheduler = engine::detail::CurrentScheduler();
        const auto id = engine::detail::IdOf(h);
        scheduler.SetGate(id, gate);
        scheduler.WaitTimeFromThisFrame(id, h, due, false);
    }
    void await_resume() const noexcept {}
};

}  // namespace

std::atomic<TBBaseThreadManager*> TBBaseThreadManager::_current{nullptr};
std::atomic<bool> TBBaseThreadManager::initialized{false};
std::atomic<int> TBBaseThreadManager::numThreads{0};
std::vector<TBBaseThreadManager::Queued> TBBaseThreadManager::_parked;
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

void TBBaseThreadManager::QueueOnMainThread(std::function<void()> action, float delaySeconds, engine::SourceSite from) {
    const bool onMainThread = engine::MainThread::IsCurrent();
    if (delaySeconds != 0 && !onMainThread) {
        // The due time comes from the game clock, which belongs to the main thread: hand the
        // queueing over, so the delay counts from the frame that takes it.
        QueueOnMainThread(
            [action = std::move(action), delaySeconds, from]() mutable {
                QueueOnMainThread(std::move(action), delaySeconds, from);
            },
            0, from);
        return;
    }
    if (onMainThread) Initialize();
    TBBaseThreadManager* manager = _current.load();
    if (!manager) {
        LogNoManager();
        return;
    }
    if (delaySeconds != 0) {
        manager->StartCoroutine(RunDelayed(engine::Time::timeAsDouble() + delaySeconds, std::move(action), from));
        return;
    }
    auto queued = [queued = Queued{std::move(action), from}]() mutable { RunQueued(queued); };
    if (!engine::MainThreadRunner::PostToCurrent(std::move(queued), from)) LogNoManager();
}

engine::Routine TBBaseThreadManager::RunDelayed(double due, std::function<void()> action, engine::SourceSite from) {
    static DelayGate gate(&CanRunQueued);
    co_await DueAt{due, &gate};
    // Moved out so the callback's captures go as soon as it has run.
    auto run = std::move(action);
    try {
        run();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), from);
        _failedFrame = engine::Time::frameCount();  // the rest of the frame's delayed callbacks wait
    }
}

bool TBBaseThreadManager::CanRunQueued() {
    return _current.load() != nullptr && _failedFrame != engine::Time::frameCount();
}

void TBBaseThreadManager::RunQueued(Queued& queued) {
    // Parked callbacks come first, so a callback never overtakes one queued before it.
    if (!CanRunQueued() || !RunParked()) {
        if (queued.action) _parked.push_back(std::move(queued));
        return;
    }
    if (queued.action) RunOne(queued);
}

bool TBBaseThreadManager::RunParked() {
    size_t next = 0;
    while (next < _parked.size() && CanRunQueued()) {
        auto queued = std::move(_parked[next++]);
        RunOne(queued);
    }
    _parked.erase(_parked.begin(), _parked.begin() + static_cast<std::ptrdiff_t>(next));
    return _parked.empty();
}

void TBBaseThreadManager::RunOne(Queued& queued) {
    // Moved out so the callback's captures go as soon as it has run.
    auto run = std::move(queued.action);
    try {
        run();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), queued.from);
        _failedFrame = engine::Time::frameCount();
        PostFlush();  // what this frame parks from here on runs in the next one
    }
}

void TBBaseThreadManager::PostFlush() {
    engine::MainThreadRunner::PostToCurrent([] {
        Queued none;
        RunQueued(none);
    });
}

void TBBaseThreadManager::RunAsync(std::function<void()> action, engine::SourceSite from) {
    if (!engine::MainThread::IsCurrent()) {
        // The cap is tested on the main thread only.
        QueueOnMainThread([action = std::move(action), from]() mutable { RunAsync(std::move(action), from); }, 0, from);
        return;
    }
    TBBaseThreadManager* manager = Current();
    if (!manager) {
        engine::Debug::LogError(std::string(ClassName) + ": there is no live manager; RunAsync work was dropped.");
        return;
    }
    manager->StartCoroutine(StartWhenFree(std::move(action), from));
}

engine::Routine TBBaseThreadManager::StartWhenFree(std::function<void()> action, engine::SourceSite from) {
    // Test and increment both happen here, on the main thread, so two waiting starts can never
    // take the last free place together.
    while (numThreads.load() >= maxThreads) co_await engine::NextFrame();
    numThreads.fetch_add(1);
    engine::WorkerPool::Shared().Post(
        [action = std::move(action), from]() mutable {
            {
                auto work = std::move(action);
                try {
                    work();
                } catch (...) {
                    // Logged, and the work item simply ends: the backend parsing ends its item
                    // this way after reporting the failed step itself.
                    engine::Debug::LogError(std::string(ClassName) + ": RunAsync work failed: " +
                                            engine::Debug::Describe(std::current_exception(), from));
                }
            }  // the work's captures go before the count does
            numThreads.fetch_sub(1);
        },
        from);
}

}  // namespace TB::Base
