#include "engine/core/Scheduler.h"

#include <exception>

#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/DebugCheck.h"

namespace engine::detail {
namespace {
// Timed waits fall due this much early so that sums of frame deltas (10 x 0.1) count as the
// whole second they are meant to be.
constexpr double DueTolerance = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    // Whatever still waits is dropped with its frames; nested routines go with their parents.
    // Every slot is freed first, so destructors in those frames that stop routines find none.
    std::vector<std::coroutine_handle<>> roots = std::move(_stopped);
    for (auto& slot : _slots) {
        if (!slot.root) continue;
        if (slot.owner) *slot.owner = NoSlot;
        roots.push_back(slot.root);
        slot = Slot{};
    }
    _slots.clear();
    _resumeKeys.clear();
    for (auto root : roots) root.destroy();
}

RoutineId Scheduler::Allocate(std::coroutine_handle<> root, uint32_t* owner) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _resumeKeys.push_back(0);
    }
    auto& slot = _slots[index];
    ENGINE_DCHECK(!slot.root, "Scheduler: a slot on the free list still holds a routine; two routines would share it");
    slot.root = root;
    slot.gate = nullptr;
    _resumeKeys[index] = slot.generation;
    slot.owner = owner;
    slot.previousOwned = NoSlot;
    slot.nextOwned = NoSlot;
    if (owner) {
        slot.nextOwned = *owner;
        if (*owner != NoSlot) _slots[*owner].previousOwned = index;
        *owner = index;
    }
    ++_live;
    return {index, slot.generation};
}

void Scheduler::Free(uint32_t index) {
    auto& slot = _slots[index];
    ENGINE_DCHECK(slot.root, "Scheduler: a free slot was freed again; it would be handed to two routines");
    if (slot.owner) {
        if (slot.previousOwned != NoSlot) {
            _slots[slot.previousOwned].nextOwned = slot.nextOwned;
        } else {
            *slot.owner = slot.nextOwned;
        }
        if (slot.nextOwned != NoSlot) _slots[slot.nextOwned].previousOwned = slot.previousOwned;
    }
    slot.generation = (slot.generation + 1) & ~PolledBit;
    if (slot.generation == 0) slot.generation = 1;
    _resumeKeys[index] = 0;
    slot.root = nullptr;
    slot.gate = nullptr;
    slot.owner = nullptr;
    slot.previousOwned = slot.nextOwned = NoSlot;
    _free.push_back(index);
    --_live;
}

bool Scheduler::Release(RoutineId id) {
    if (!IsLive(id)) return false;
    Free(id.index);
    return true;
}

void Scheduler::Stop(RoutineId id) {
    if (!IsLive(id)) return;
    const auto root = _slots[id.index].root;
    Free(id.index);
    if (_depth > 0) {
        _stopped.push_back(root);  // may be running now: goes once the outermost resume returns
    } else {
        root.destroy();
    }
}

void Scheduler::StopAll(uint32_t* owner) {
    while (*owner != NoSlot) {
        const uint32_t index = *owner;
        Stop({index, _slots[index].generation});
    }
}

void Scheduler::SetGate(RoutineId id, ResumeGate* gate) {
    if (!IsLive(id)) return;
    _slots[id.index].gate = gate;
    _resumeKeys[id.index] = gate ? 0 : id.generation;
}

void Scheduler::Resume(RoutineId id, std::coroutine_handle<> handle) {
    if (id.index >= _slots.size()) return;
    if (_resumeKeys[id.index] == id.generation) {
        Run(handle);
    } else if (IsLive(id)) {
        ResumeGated(id, handle);
    }
    if (_depth == 0 && !_stopped.empty()) DestroyStopped();
}

void Scheduler::ResumeGated(RoutineId id, std::coroutine_handle<> handle) {
    ++_depth;
    const auto decision = _slots[id.index].gate->OnResume();
    --_depth;
    if (!IsLive(id)) return;  // the gate stopped it
    switch (decision) {
        case ResumeGate::Decision::Continue: Run(handle); break;
        case ResumeGate::Decision::Hold: WaitNextFrame(id, handle); break;
        case ResumeGate::Decision::Stop: Stop(id); break;
    }
}

bool Scheduler::RunPoll(const PollWait& poll, RoutineId id) {
    ++_depth;
    bool ready = false;
    try {
        ready = poll.poll(poll.context);
    } catch (...) {
        // The predicate is part of the routine's step: a failure ends the routine.
        Debug::LogException(std::current_exception());
        Stop(id);
    }
    --_depth;
    return ready;
}

void Scheduler::DestroyStopped() {
    while (!_stopped.empty()) {
        const auto root = _stopped.back();
        _stopped.pop_back();
        root.destroy();
    }
}

void Scheduler::BeginFrame() {
    ENGINE_DCHECK(_depth == 0, "Scheduler: a frame began inside routine code");
    _timedPassRan = false;
    _frameDue.TakeAll(_nextFrame);
    _pollsDue.TakeAll(_nextPolls);
    _timed.TakeAll(_nextTimed);
}

// Resumed routines register their next waits in the next frame's lists, so the due lists only
// shrink while they are walked: waits still polling move down in place, polls with them. The
// whole pass counts as running routine code, so a stop inside it leaves every frame alone until
// the pass is over.
void Scheduler::RunFrameWaits() {
    ++_depth;
    FrameWait* due = _frameDue.data();
    const size_t count = _frameDue.size();
    size_t kept = 0, polls = 0, keptPolls = 0;
    for (size_t i = 0; i < count; ++i) {
        const FrameWait& wait = due[i];
        if (_resumeKeys[wait.index] == wait.generation) [[likely]] {
            wait.handle.resume();
            continue;
        }
        const RoutineId id{wait.index, wait.generation & ~PolledBit};
        if (wait.generation & PolledBit) {
            const PollWait poll = _pollsDue[polls++];
            if (!IsLive(id)) continue;
            if (!RunPoll(poll, id)) {
                _pollsDue[keptPolls++] = poll;
                due[kept++] = wait;
                continue;
            }
        }
        Resume(id, wait.handle);
    }
    _frameDue.Shrink(kept);
    _pollsDue.Shrink(keptPolls);
    EndPass();
}

void Scheduler::RunTimedWaits(double time, double realtime) {
    _timedPassRan = true;
    ++_depth;
    TimedWait* timed = _timed.data();
    const size_t count = _timed.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const TimedWait& wait = timed[i];
        const RoutineId id{wait.index, wait.generation};
        if (!IsLive(id)) continue;
        if (wait.due > (wait.realtime ? realtime : time) + DueTolerance) {
            timed[kept++] = wait;
            continue;
        }
        Resume(id, wait.handle);
    }
    _timed.Shrink(kept);
    EndPass();
}

void Scheduler::RunEndOfFrameWaits() {
    ++_depth;
    _endOfFrameProcessing.swap(_endOfFrame);
    for (const auto& wait : _endOfFrameProcessing) Resume({wait.index, wait.generation}, wait.handle);
    _endOfFrameProcessing.clear();
    EndPass();
}

void Scheduler::EndPass() {
    ENGINE_DCHECK(_depth > 0, "Scheduler: a pass over waits ended that had not begun");
    if (--_depth == 0 && !_stopped.empty()) DestroyStopped();
}

}  // namespace engine::detail
