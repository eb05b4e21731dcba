#pragma once

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

// The scheduler's lists of waits, for plain records. An append is a bump of the end with the
// growth out of line, so the wait inlined into every routine's suspension keeps no registers
// live across a call and costs its routine a few stores.
template <class T>
class WaitList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    WaitList() = default;
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;
    ~WaitList() { ::operator delete(_begin); }

    [[gnu::always_inline]] void push_back(const T& item) {
        if (_end == _capacity) [[unlikely]] return PushGrowing(item);
        *_end++ = item;
    }
    T* data() { return _begin; }
    T* begin() { return _begin; }
    T* end() { return _end; }
    std::size_t size() const { return static_cast<std::size_t>(_end - _begin); }
    bool empty() const { return _end == _begin; }
    T& operator[](std::size_t i) { return _begin[i]; }
    void clear() { _end = _begin; }
    // Keeps the first `count` items (never more than there are).
    void Shrink(std::size_t count) { _end = _begin + count; }
    void swap(WaitList& other) noexcept {
        std::swap(_begin, other._begin);
        std::swap(_end, other._end);
        std::swap(_capacity, other._capacity);
    }
    // Moves every item of `from` to the end of this list.
    void TakeAll(WaitList& from) {
        if (from.empty()) return;
        if (empty()) {
            swap(from);
            return;
        }
        Reserve(size() + from.size());
        std::memcpy(static_cast<void*>(_end), from._begin, from.size() * sizeof(T));
        _end += from.size();
        from.clear();
    }

private:
    [[gnu::noinline]] void PushGrowing(T item) {
        Reserve(size() + 1);
        *_end++ = item;
    }
    void Reserve(std::size_t count) {
        const std::size_t capacity = static_cast<std::size_t>(_capacity - _begin);
        if (count <= capacity) return;
        const std::size_t grown = std::max<std::size_t>({count, capacity * 2, 16});
        T* items = static_cast<T*>(::operator new(grown * sizeof(T)));
        const std::size_t kept = size();
        if (kept) std::memcpy(static_cast<void*>(items), _begin, kept * sizeof(T));
        ::operator delete(_begin);
        _begin = items;
        _end = items + kept;
        _capacity = items + grown;
    }

    T* _begin = nullptr;
    T* _end = nullptr;
    T* _capacity = nullptr;
};

// Names one running routine or task; stale once it has ended or been stopped (its slot's
// generation moved on).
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
// Main thread only.
//
// A wait names the coroutine to resume and the routine's id. Waits registered in a frame are
// honoured from the next frame on (BeginFrame hands them over). Resuming a due wait costs one
// liveness check (the routine's resume key against the wait's generation) and the resume
// itself; a gate, a poll or a stopped routine takes the slower path.
//
// Stopping a routine frees its slot at once, so its id goes stale and its waits are skipped.
// Its coroutine frames are destroyed at once too, unless routine code is running (a routine may
// stop itself or the one that resumed it): then they go once the pass over due waits, or the
// outermost resume, has returned.
class Scheduler {
public:
    using Poll = bool (*)(const void* context);
    static constexpr uint32_t NoSlot = UINT32_MAX;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A slot for the routine whose outermost coroutine is `root`. With `owner`, the routine
    // joins the list headed there (a component's routines), for StopAll and IsOwnedBy.
    RoutineId Allocate(std::coroutine_handle<> root, uint32_t* owner = nullptr);
    bool IsLive(RoutineId id) const { return id.index < _slots.size() && _slots[id.index].generation == id.generation; }
    bool IsOwnedBy(RoutineId id, const uint32_t* owner) const { return IsLive(id) && _slots[id.index].owner == owner; }

    // Resumes `handle`, the routine's innermost coroutine, if the routine is live and its gate
    // lets it go on.
    void Resume(RoutineId id, std::coroutine_handle<> handle);
    void Stop(RoutineId id);
    // Stops every routine of the list headed at `owner`.
    void StopAll(uint32_t* owner);
    // The gate must outlive the routine or be cleared with nullptr.
    void SetGate(RoutineId id, ResumeGate* gate);
    // A routine that has run to its end gives its slot back; false when it had been stopped
    // meanwhile (its frames then go with the stopped ones).
    bool Release(RoutineId id);

    void WaitNextFrame(RoutineId id, std::coroutine_handle<> handle) {
        _nextFrame.push_back({handle, id.index, id.generation});
    }
    // Resumes in the first frame from the next on in which `poll(context)` answers true.
    void WaitNextFrame(RoutineId id, std::coroutine_handle<> handle, Poll poll, const void* context) {
        _nextFrame.push_back({handle, id.index, id.generation | PolledBit});
        _nextPolls.push_back({poll, context});
    }
    void WaitTime(RoutineId id, std::coroutine_handle<> handle, double due, bool realtime) {
        _nextTimed.push_back({handle, id.index, id.generation, due, realtime});
    }
    // The same, but honoured in this frame already when its timed pass has not run yet: for a
    // call queued with a delay before the Routines phase, which is due in that frame's pass. From
    // inside the pass or after it, the wait joins the next frame's.
    void WaitTimeFromThisFrame(RoutineId id, std::coroutine_handle<> handle, double due, bool realtime) {
        (_timedPassRan ? _nextTimed : _timed).push_back({handle, id.index, id.generation, due, realtime});
    }
    // Resumes in this frame's end-of-frame pass (or the next one, when that pass is running).
    void WaitEndOfFrame(RoutineId id, std::coroutine_handle<> handle) {
        _endOfFrame.push_back({handle, id.index, id.generation});
    }

    // Waits registered in the frame that ended fall due.
    void BeginFrame();
    void RunFrameWaits();
    void RunTimedWaits(double time, double realtime);
    void RunEndOfFrameWaits();

    // Routines and tasks not yet ended or stopped.
    int LiveCount() const { return _live; }

private:
    // Generations use 31 bits; a frame wait with this bit set has its poll in the poll list,
    // which runs in step with the frame waits.
    static constexpr uint32_t PolledBit = 0x80000000u;

    struct Slot {
        uint32_t generation = 1;
        std::coroutine_handle<> root;
        ResumeGate* gate = nullptr;
        uint32_t* owner = nullptr;
        uint32_t previousOwned = NoSlot;
        uint32_t nextOwned = NoSlot;
    };
    struct FrameWait {
        std::coroutine_handle<> handle;
        uint32_t index;
        uint32_t generation;
    };
    struct PollWait {
        Poll poll;
        const void* context;
    };
    struct TimedWait {
        std::coroutine_handle<> handle;
        uint32_t index;
        uint32_t generation;
        double due;
        bool realtime;
    };

    // The resume itself, counted so that a stop from inside routine code leaves the running
    // frames alone.
    void Run(std::coroutine_handle<> handle) {
        ++_depth;
        handle.resume();
        --_depth;
    }
    // The slow path: a live routine with a gate, asked before it resumes.
    void ResumeGated(RoutineId id, std::coroutine_handle<> handle);
    bool RunPoll(const PollWait& poll, RoutineId id);
    void Free(uint32_t index);
    void DestroyStopped();
    void EndPass();

    std::vector<Slot> _slots;
    // Per slot, apart for the resume path: the generation while the routine may resume at once;
    // 0 while a gate must be asked first, or while the slot is free.
    std::vector<uint32_t> _resumeKeys;
    std::vector<uint32_t> _free;
    int _live = 0;
    int _depth = 0;
    std::vector<std::coroutine_handle<>> _stopped;  // roots stopped while routine code ran
    WaitList<FrameWait> _frameDue, _nextFrame;
    WaitList<PollWait> _pollsDue, _nextPolls;
    WaitList<TimedWait> _timed, _nextTimed;
    bool _timedPassRan = false;  // this frame's; BeginFrame clears it
    WaitList<FrameWait> _endOfFrame, _endOfFrameProcessing;
};

// The scheduler of the running Runtime; routines and tasks need one.
inline Scheduler* activeScheduler = nullptr;
inline Scheduler& CurrentScheduler() { return *activeScheduler; }

}  // namespace engine::detail
