#include "engine/core/Scheduler.h"

#include <exception>

#include "engine/diagnostics/Debug.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {
// Timed waits fall due this much early so that sums of frame deltas (10 x 0.1) count as the
// whole second they are meant to be.
constexpr double DueTolerance = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    // Whatever still waits is dropped with its frame; nested routines go with their parents.
    for (auto& slot : _slots) {
        if (!slot.live) continue;
        auto root = slot.root;
        slot.live = false;
        root.destroy();
    }
}

RoutineId Scheduler::Allocate(std::coroutine_handle<> root, bool isTask) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    auto& slot = _slots[index];
    slot.live = true;
    slot.isTask = isTask;
    slot.running = slot.stopRequested = slot.done = slot.failed = false;
    slot.root = slot.leaf = root;
    ++_live;
    return {index, slot.generation};
}

void Scheduler::Release(RoutineId id) {
    if (!IsLive(id)) return;
    auto& slot = _slots[id.index];
    slot.live = false;
    slot.root = slot.leaf = nullptr;
    slot.gate = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    _free.push_back(id.index);
    --_live;
}

void Scheduler::Finish(RoutineId id) {
    auto root = _slots[id.index].root;
    Release(id);
    root.destroy();
}

void Scheduler::Resume(RoutineId id) {
    if (!IsLive(id) || _slots[id.index].running) return;
    if (auto* gate = _slots[id.index].gate) {
        switch (gate->OnResume()) {
            case ResumeGate::Decision::Continue:
                break;
            case ResumeGate::Decision::Hold:
                if (IsLive(id)) WaitFrame(id, Time::frameCount());
                return;
            case ResumeGate::Decision::Stop:
                Stop(id);
                return;
        }
        if (!IsLive(id)) return;
    }
    auto leaf = _slots[id.index].leaf;
    _slots[id.index].running = true;
    try {
        leaf.resume();
    } catch (...) {
        // Promises catch their own exceptions; this only guards against a throwing awaiter.
        Debug::LogException(std::current_exception());
        if (IsLive(id)) _slots[id.index].failed = true;
    }
    if (!IsLive(id)) return;  // a task that completed has released itself
    auto& slot = _slots[id.index];
    slot.running = false;
    if (slot.done || slot.failed || slot.stopRequested) Finish(id);
}

void Scheduler::Stop(RoutineId id) {
    if (!IsLive(id)) return;
    auto& slot = _slots[id.index];
    if (slot.running) {
        slot.stopRequested = true;
    } else {
        Finish(id);
    }
}

void Scheduler::MarkDone(RoutineId id) {
    if (IsLive(id)) _slots[id.index].done = true;
}

void Scheduler::MarkFailed(RoutineId id) {
    if (IsLive(id)) _slots[id.index].failed = true;
}

void Scheduler::WaitFrame(RoutineId id, int frame, Poll poll, const void* context) {
    _frameWaits.push_back({id, frame, poll, context});
}

void Scheduler::WaitTime(RoutineId id, int frame, double due, bool realtime) {
    _timedWaits.push_back({id, frame, due, realtime});
}

void Scheduler::WaitEndOfFrame(RoutineId id) { _endOfFrame.push_back(id); }

void Scheduler::RunFrameWaits(int frame) {
    _frameProcessing.swap(_frameWaits);
    for (const auto& wait : _frameProcessing) {
        if (!IsLive(wait.id)) continue;
        if (wait.frame >= frame || (wait.poll && !wait.poll(wait.context))) {
            _frameWaits.push_back(wait);
            continue;
        }
        Resume(wait.id);
    }
    _frameProcessing.clear();
}

void Scheduler::RunTimedWaits(int frame, double time, double realtime) {
    _timedProcessing.swap(_timedWaits);
    for (const auto& wait : _timedProcessing) {
        if (!IsLive(wait.id)) continue;
        const double now = wait.realtime ? realtime : time;
        if (wait.frame >= frame || wait.due > now + DueTolerance) {
            _timedWaits.push_back(wait);
            continue;
        }
        Resume(wait.id);
    }
    _timedProcessing.clear();
}

void Scheduler::RunEndOfFrameWaits() {
    _endOfFrameProcessing.swap(_endOfFrame);
    for (const auto& id : _endOfFrameProcessing) Resume(id);
    _endOfFrameProcessing.clear();
}

}  // namespace engine::detail
