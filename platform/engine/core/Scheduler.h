#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

// Names one running routine or task; stale once it has ended (its slot's generation moved on).
struct RoutineId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

// Consulted each time a waiting routine is about to resume: it may let it go on, hold it for
// another frame, or end it there (a paused or stopped task, for instance).
class ResumeGate {
public:
    enum class Decision { Continue, Hold, Stop };
    virtual ~ResumeGate() = default;
    virtual Decision OnResume() = 0;
};

// Runs routines and tasks on the main thread: who waits for what, and resuming them when due.
// Waits registered in a frame are only honoured from the next frame on.
class Scheduler {
public:
    using Poll = bool (*)(const void* context);

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId Allocate(std::coroutine_handle<> root, bool isTask);
    bool IsLive(RoutineId id) const {
        return id.index < _slots.size() && _slots[id.index].generation == id.generation && _slots[id.index].live;
    }
    // The innermost coroutine of the routine, the one its next resume continues.
    void SetLeaf(RoutineId id, std::coroutine_handle<> leaf) {
        if (IsLive(id)) _slots[id.index].leaf = leaf;
    }
    // Resumes the routine's leaf and finishes the routine if it ended, failed or was stopped.
    void Resume(RoutineId id);
    // Stops at once, or at the routine's next suspension when it is running now.
    void Stop(RoutineId id);
    // The gate must outlive the routine or be cleared with nullptr.
    void SetGate(RoutineId id, ResumeGate* gate) {
        if (IsLive(id)) _slots[id.index].gate = gate;
    }
    void MarkDone(RoutineId id);
    void MarkFailed(RoutineId id);
    bool IsStopRequested(RoutineId id) const { return IsLive(id) && _slots[id.index].stopRequested; }
    bool IsFailed(RoutineId id) const { return IsLive(id) && _slots[id.index].failed; }
    // A task frees its own slot as it completes.
    void Release(RoutineId id);

    void WaitFrame(RoutineId id, int frame, Poll poll = nullptr, const void* context = nullptr);
    void WaitTime(RoutineId id, int frame, double due, bool realtime);
    void WaitEndOfFrame(RoutineId id);

    void RunFrameWaits(int frame);
    void RunTimedWaits(int frame, double time, double realtime);
    void RunEndOfFrameWaits();

    int LiveCount() const { return _live; }

private:
    struct Slot {
        uint32_t generation = 1;
        bool live = false;
        bool isTask = false;
        bool running = false;
        bool stopRequested = false;
        bool done = false;
        bool failed = false;
        std::coroutine_handle<> root;
        std::coroutine_handle<> leaf;
        ResumeGate* gate = nullptr;
    };
    struct FrameWait {
        RoutineId id;
        int frame;
        Poll poll;
        const void* context;
    };
    struct TimedWait {
        RoutineId id;
        int frame;
        double due;
        bool realtime;
    };

    void Finish(RoutineId id);

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    int _live = 0;
    std::vector<FrameWait> _frameWaits, _frameProcessing;
    std::vector<TimedWait> _timedWaits, _timedProcessing;
    std::vector<RoutineId> _endOfFrame, _endOfFrameProcessing;
};

}  // namespace detail
}  // namespace engine
