#pragma once

// The library's pool and frame step. Not for callers: they use the handles and shortcuts.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/PhaseHook.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"
#include "tween/TweenPath.h"

namespace engine {
class Transform;
}

namespace tween::detail {

enum class Kind : uint8_t {
    Sequence,
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    LocalScale,
    LocalScaleAxis,
    Rotation,
    LocalRotation,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    Jump,
    LocalJump,
    Path,
    LocalPath,
    Float,    // values through a getter and a setter
    Vector2,
    Vector3,
    Colour,
    Alpha,    // the alpha of a colour through a getter and setter
};

inline constexpr uint32_t kNoParent = 0xFFFFFFFFu;

// What a frame's step reads and writes, two cache lines per tween; the rest is in Cold.
struct alignas(64) Record {
    uint32_t generation = 1;
    int createdFrame = 0;
    Kind kind = Kind::Position;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    uint8_t axis = 0;  // of a one-axis tween
    bool live = false;
    bool paused = false;
    bool complete = false;
    bool started = false;     // its start values are taken
    bool startFired = false;  // its start callback ran
    bool nested = false;
    bool customEase = false;
    bool hasUpdateCallback = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool from = false;
    bool autoKill = true;
    bool startCallbacksDone = false;  // a sequence's callbacks at time 0 ran in this loop
    int loops = 1;
    int completedLoops = 0;
    float duration = 0.0f;
    float inverseDuration = 0.0f;  // 0 for a duration of 0
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    float loopTime = 0.0f;  // time into the current loop
    float timeScale = 1.0f;
    float easeParam = kDefaultOvershoot;
    float easePeriod = kDefaultPeriod;
    float seqTime = 0.0f;  // a sequence's place on its timeline after its ease
    uint32_t parent = kNoParent;
    engine::detail::Anchor* anchor = nullptr;  // of the target, held alive by Cold::anchor
    engine::Transform* transform = nullptr;
    float start[4] = {};
    float end[4] = {};
};

static_assert(sizeof(Record) == 128, "a record is two cache lines");

// The shape of a punch, shake, jump or path.
struct Shape {
    float vibrato = 10.0f;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    float jumpPower = 0.0f;
    int jumps = 1;
    int resolution = 10;
    uint32_t seed = 0;
    PathType pathType = PathType::Linear;
    bool snapping = false;
    bool fadeOut = true;
};

// A sequence's entry: a tween or a callback at a place on its timeline.
struct Item {
    TweenId tween;  // none for a callback
    float start = 0.0f;
    std::function<void()> callback;
};

struct Cold {
    std::shared_ptr<engine::detail::Anchor> anchor;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<engine::Vector2()> getVector2;
    std::function<void(engine::Vector2)> setVector2;
    std::function<engine::Vector3()> getVector3;
    std::function<void(engine::Vector3)> setVector3;
    std::function<engine::Color()> getColour;
    std::function<void(engine::Color)> setColour;
    std::function<float(float)> curve;
    Shape shape;
    TweenPath path;
    std::vector<Item> items;
    float lastItemStart = 0.0f;
    float timelineEnd = 0.0f;
};

// Slots in blocks that never move: a record stays put while callbacks add tweens, and
// neighbours made one after another lie side by side.
template <class T>
class Blocks {
public:
    T& operator[](uint32_t index) { return _blocks[index >> kShift][index & (kBlock - 1)]; }
    const T& operator[](uint32_t index) const { return _blocks[index >> kShift][index & (kBlock - 1)]; }
    uint32_t size() const { return _size; }
    uint32_t Add() {
        if ((_size & (kBlock - 1)) == 0) _blocks.push_back(std::make_unique<T[]>(kBlock));
        return _size++;
    }
    void Clear() {
        _blocks.clear();
        _size = 0;
    }

private:
    static constexpr uint32_t kShift = 8;
    static constexpr uint32_t kBlock = 1u << kShift;
    std::vector<std::unique_ptr<T[]>> _blocks;
    uint32_t _size = 0;
};

class Manager {
public:
    static Manager& Get();

    // A new tween of `kind` on the target (may be none), playing from the next frame.
    TweenId Create(Kind kind, engine::Object* target, engine::Transform* transform, float duration);
    Record* Find(TweenId id);
    Record& RecordAt(uint32_t index) { return _records[index]; }
    Cold& ColdAt(uint32_t index) { return _cold[index]; }

    void SetTarget(TweenId id, engine::Object* target);
    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);
    void Restart(TweenId id, bool includeDelay, bool paused);
    void Goto(TweenId id, float time, bool andPlay);
    void From(TweenId id);
    bool IsPlaying(TweenId id);

    bool AddToSequence(TweenId sequence, TweenId tween, float at, bool prepend);
    void AddInterval(TweenId sequence, float seconds, bool prepend);
    void AddCallback(TweenId sequence, float at, std::function<void()> callback);

    int KillTarget(engine::Object* target, bool complete);
    int CompleteTarget(engine::Object* target);
    bool IsTweening(engine::Object* target);
    int KillAll(bool complete);
    int LiveCount() const { return _liveCount; }
    void Reserve(int count);

    // One frame: every tween outside a sequence in the order they were made.
    void Update();
    void Reset();

private:
    Manager() = default;
    void Attach();
    friend struct BusyScope;

    float FullDuration(const Record& r) const;
    float Elapsed(const Record& r) const;
    void Step(TweenId id, Record& r, int frame, float dt, float unscaledDt);
    bool Startup(TweenId id, bool silent);
    void Capture(Record& r, Cold& c);
    void CompleteNow(TweenId id);
    bool IsPlaying(const Record& r) const;
    // Forward by `delta` seconds, running callbacks unless silent. False once the tween is gone.
    bool Advance(TweenId id, float delta, bool silent);
    // To an earlier time, silently.
    void MoveBack(TweenId id, float time);
    void ApplyLoop(TweenId id, int loop, float loopTime, bool silent);
    void ApplyValue(uint32_t index, Record& r, float fraction);
    void MoveSequence(TweenId id, float from, float to, bool silent);
    void MoveChild(TweenId child, float time, bool silent);
    float Ease01(uint32_t index, const Record& r, float t) const {
        if (r.customEase) return Curve(index, t);
        return Evaluate(r.ease == Ease::Unset ? (r.kind == Kind::Sequence ? Ease::Linear : kDefaultEase) : r.ease, t,
                        r.easeParam, r.easePeriod);
    }
    float Curve(uint32_t index, float t) const;
    void Free(uint32_t index);
    // A tween whose target was destroyed: freed, and reported as the safe mode says.
    void EndWithTarget(uint32_t index);
    void FlushFrees();
    bool Alive(TweenId id) const {
        if (id.index >= _records.size()) return false;
        const Record& r = _records[id.index];
        return r.generation == id.generation && r.live;
    }
    bool TargetGone(const Record& r) const { return r.anchor && r.anchor->object == nullptr; }
    // Runs a callback of the tween: slots freed meanwhile are reused only after it returns, so
    // the callback stays alive while it runs. False once the tween is gone.
    bool Fire(TweenId id, std::function<void()> Cold::* which);

    Blocks<Record> _records;
    Blocks<Cold> _cold;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _pendingFree;
    // Outside sequences, in the order they were made; with the record's address, which never
    // changes, so the frame loop goes straight to it.
    struct Entry : TweenId {
        Record* record;
    };
    std::vector<Entry> _active;
    std::vector<TweenId> _scratch;
    bool _scratchInUse = false;
    std::vector<uint32_t> _flushing;
    int _deadEntries = 0;
    int _busy = 0;
    int _liveCount = 0;
    uint32_t _nextSeed = 1;
    engine::PhaseHook _hook{engine::FramePhase::Tweens, [this] { Update(); }};
};

}  // namespace tween::detail
