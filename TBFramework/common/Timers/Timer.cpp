/*
 * Counts timers down in tables held by a single behaviour made on demand. StartTimer files a slot
 * under a random free id as running or on hold; pausing and resuming move that same slot between
 * the tables, and stopping or expiry removes it and frees the id. Update walks a snapshot that
 * shares the slots, so callbacks may start, stop or hold timers during the pass.
 */
#include "TBFramework/common/Timers/Timer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {
namespace {

engine::Ref<Timer>& InstanceRef() {
    static engine::Ref<Timer> instance;
    static const engine::StaticStateReset reset("TB::QL::Utils::Timer", [] { instance.reset(); });
    return instance;
}

}  // namespace

Timer* Timer::Instance() {
    auto& instance = InstanceRef();
    if (!instance && engine::Application::isPlaying()) {
        auto* host = engine::GameObject::Create(HostName);
        engine::DontDestroyOnLoad(host);
        instance = host->AddComponent<Timer>();
    }
    return instance.get();
}

int Timer::StartTimer(float time, std::function<void()> callback, bool autoStart) {
    Timer* timer = Instance();
    if (!timer) {
        engine::Debug::LogError("Timer: no timer can start while the app is not playing.");
        return -1;
    }
    if (timer->Count() >= IdRange) {
        // Drawing ids until a free one turns up would never end.
        engine::Debug::LogError("Timer: all " + std::to_string(IdRange) +
                                " timer ids are in use; stop a timer before starting another.");
        return -1;
    }
    const int id = timer->NewId();
    timer->_idInUse[static_cast<size_t>(id)] = true;
    auto slot = std::make_shared<Slot>();
    slot->calculator.Countdown = time;
    slot->calculator.Callback = std::move(callback);
    slot->place = autoStart ? Place::Running : Place::OnHold;
    (autoStart ? timer->runningTimers : timer->onHoldTimers).emplace_back(id, std::move(slot));
    return id;
}

float Timer::StopTimer(int id) {
    Timer* timer = Instance();
    if (!timer) return 0.0f;
    auto slot = Take(timer->runningTimers, id);
    if (!slot) slot = Take(timer->onHoldTimers, id);
    if (!slot) return 0.0f;
    timer->End(id, *slot);
    // The slot outlives its table entry here. The answer can be zero or negative when the timer
    // had run out but not yet fired.
    return slot->calculator.Countdown;
}

void Timer::PauseTimer(int id) {
    if (Timer* timer = Instance()) Move(timer->runningTimers, timer->onHoldTimers, id, Place::OnHold);
}

void Timer::ResumeTimer(int id) {
    if (Timer* timer = Instance()) Move(timer->onHoldTimers, timer->runningTimers, id, Place::Running);
}

void Timer::Move(Table& from, Table& to, int id, Place place) {
    // The slot keeps its countdown but goes to the end of the other table, so a resumed timer is
    // handled after those already running.
    if (auto slot = Take(from, id)) {
        slot->place = place;
        to.emplace_back(id, std::move(slot));
    }
}

std::optional<float> Timer::Countdown(int id) const {
    const Slot* slot = Find(runningTimers, id);
    if (!slot) slot = Find(onHoldTimers, id);
    if (!slot) return std::nullopt;
    return slot->calculator.Countdown;
}

int Timer::NewId() const {
    int id;
    // Ends only if at least one id is free, which StartTimer checks first; the fuller the table,
    // the more draws it takes.
    do {
        id = engine::Random::Range(0, IdRange);
    } while (_idInUse[static_cast<size_t>(id)]);
    return id;
}

void Timer::End(int id, Slot& slot) {
    slot.place = Place::Ended;
    _idInUse[static_cast<size_t>(id)] = false;
}

Timer::Slot* Timer::Find(const Table& table, int id) {
    const auto it = std::find_if(table.begin(), table.end(), [id](const auto& entry) { return entry.first == id; });
    return it == table.end() ? nullptr : it->second.get();
}

std::shared_ptr<Timer::Slot> Timer::Take(Table& table, int id) {
    const auto it = std::find_if(table.begin(), table.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == table.end()) return nullptr;
    auto slot = std::move(it->second);
    table.erase(it);
    return slot;
}

void Timer::Update() {
    // Walking runningTimers itself would break when a callback adds or removes entries. Timers
    // started during the pass are first counted in the next one.
    tempDic.assign(runningTimers.begin(), runningTimers.end());
    const float delta = engine::Time::deltaTime();
    for (auto& [id, slot] : tempDic) {
        // Stopped or held by a callback earlier in this pass: neither counted nor fired.
        if (slot->place != Place::Running) continue;
        auto& calculator = slot->calculator;
        // Tested before subtracting, so a timer fires on the pass after it runs out: with 0.25 s
        // frames, a countdown of 0.25 drops to 0 in one pass and fires in the next. One started at
        // 0 fires in its first pass.
        if (calculator.Countdown > 0.0f) {
            calculator.Countdown -= delta;
            continue;
        }
        // The timer is removed and its id freed before the callback runs, so the callback can
        // start another timer even if the table was full.
        Take(runningTimers, id);
        End(id, *slot);
        if (auto callback = std::exchange(calculator.Callback, nullptr)) callback();
    }
    tempDic.clear();
}

void Timer::OnApplicationPause(bool paused) {
    const float now = engine::Time::realtimeSinceStartup();
    if (paused) {
        holdOnTime = now;
        return;
    }
    // A return without a recorded departure changes nothing.
    if (!holdOnTime) return;
    const float away = now - *holdOnTime;
    holdOnTime.reset();
    // Held timers are left out and keep their countdown. A running one with 10 s left after 30 s
    // away goes to -20 and fires in the next Update.
    for (auto& [id, slot] : runningTimers) slot->calculator.Countdown -= away;
}

}  // namespace TB::QL::Utils
