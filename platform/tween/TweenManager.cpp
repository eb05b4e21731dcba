/*
 * Runs the tweens: it pools their records, moves the live ones in Update and carries out what
 * handles ask. Update passes live top-level tweens to Step, which waits out the delay, captures
 * the start values through Startup and then either writes the value directly or goes through
 * Advance for loop ends, callbacks and sequences. A sequence moves its children by time through
 * MoveSequence and MoveChild, so they are not stepped themselves. Fire may run code that kills the
 * tween, so callers check that it is alive before going on. Freed slots are emptied by FlushFrees
 * once nothing is running.
 */
#include "tween/TweenManager.h"
#include "tween/TweenSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/math/Quaternion.h"

namespace tween::detail {

using engine::Quaternion;
using engine::Vector3;

// Every entry from outside (a frame, a handle's control, a sequence being built) holds the
// manager busy: slots freed meanwhile wait until the outermost entry ends before they are
// cleared and reused, so a callback that kills its own tween keeps running on live state.
struct BusyScope {
    explicit BusyScope(Manager& manager) : manager(manager) { ++manager._busy; }
    ~BusyScope() {
        if (--manager._busy == 0) manager.FlushFrees();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    Manager& manager;
};

namespace {

constexpr float kPi = 3.14159265358979f;

// The exact end is returned at 1 because the sum can round away from it: from 1e8 to 1 in floats,
// a + (b - a) gives 0.
float Lerp(float a, float b, float e) { return e == 1.0f ? b : a + (b - a) * e; }

Vector3 Load3(const float* v) { return {v[0], v[1], v[2]}; }
void Store3(float* v, const Vector3& x) {
    v[0] = x.x;
    v[1] = x.y;
    v[2] = x.z;
}
Vector3 Lerp3(const float* a, const float* b, float e) {
    return {Lerp(a[0], b[0], e), Lerp(a[1], b[1], e), Lerp(a[2], b[2], e)};
}
Quaternion LoadQ(const float* v) { return {v[0], v[1], v[2], v[3]}; }
void StoreQ(float* v, const Quaternion& q) {
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
    v[3] = q.w;
}

// A well-mixed hash of (seed, n) as a float in [0, 1): shakes draw from it, so a shake's
// offsets depend only on its seed and the time, whichever way and however fast it is played.
float Hash01(uint32_t seed, uint32_t n) {
    uint64_t x = (static_cast<uint64_t>(seed) << 32) ^ n;
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<float>(x >> 40) / static_cast<float>(1u << 24);
}

float PunchFactor(float t, float vibrato, float elasticity) {
    // Zero at both ends, so the target leaves and returns to its start value. With vibrato 2 and
    // elasticity 0.5, t 0.25 gives 1 * 0.75 = 0.75 and t 0.75 gives -0.5 * 0.25 = -0.125.
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    float swing = std::sin(t * vibrato * kPi);
    if (swing < 0.0f) swing *= elasticity;
    return swing * (1.0f - t);
}

// Shake point k of `count`, each turned about half a circle from the last: the strength is
// the record's end value.
Vector3 ShakePoint(const Record& r, const Shape& s, int k, int count) {
    if (k <= 0 || k >= count) return Vector3::zero();
    const auto n = static_cast<uint32_t>(k);
    const float base = 360.0f * Hash01(s.seed, 0xFFFFFFFFu);
    const float angle =
        (base + static_cast<float>(k) * 180.0f + s.randomness * (2.0f * Hash01(s.seed, 2 * n) - 1.0f)) * kPi / 180.0f;
    const float fade = s.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
    const float depth = ((k & 1) ? -1.0f : 1.0f) * (1.0f - s.randomness / 180.0f * Hash01(s.seed, 2 * n + 1));
    return Vector3(r.end[0] * std::cos(angle), r.end[1] * std::sin(angle), r.end[2] * depth) * fade;
}

Vector3 ShakeOffset(const Record& r, const Shape& s, float t) {
    if (t <= 0.0f || t >= 1.0f) return Vector3::zero();
    // At least two spans are needed, as points 0 and count are zero and a single span would not
    // move at all. Vibrato 10 over 0.5 s gives 5 spans; t 0.5 is place 2.5, halfway between points
    // 2 and 3.
    const int count = std::max(2, static_cast<int>(std::lround(s.vibrato * r.duration)));
    const float place = t * static_cast<float>(count);
    const int k = static_cast<int>(place);
    const float f = place - static_cast<float>(k);
    auto offset = Vector3::LerpUnclamped(ShakePoint(r, s, k, count), ShakePoint(r, s, k + 1, count), f);
    if (s.snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
    return offset;
}

// Tells whether From may be used: it needs a start and an end of the same form that Capture can
// swap. In the axis-add modes the end is a turn to add, not an orientation, so they are refused.
bool Swappable(Kind kind, RotateMode mode) {
    switch (kind) {
        case Kind::Position:
        case Kind::LocalPosition:
        case Kind::PositionAxis:
        case Kind::LocalPositionAxis:
        case Kind::LocalScale:
        case Kind::LocalScaleAxis:
        case Kind::Float:
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Colour:
        case Kind::Alpha: return true;
        case Kind::Rotation:
        case Kind::LocalRotation: return mode == RotateMode::Fast || mode == RotateMode::FastBeyond360;
        default: return false;
    }
}

}  // namespace

Manager& Manager::Get() {
    static Manager manager;
    static const engine::StaticStateReset reset("tween::Manager", [] { manager.Reset(); });
    manager.Attach();
    return manager;
}

void Manager::Attach() { _hook.Ensure(); }

void Manager::Reset() {
    _records.Clear();
    _cold.Clear();
    _free.clear();
    _pendingFree.clear();
    _flushing.clear();
    _active.clear();
    _scratch.clear();
    _scratchInUse = false;
    _deadEntries = 0;
    _busy = 0;
    _liveCount = 0;
    _nextSeed = 1;
}

void Manager::EndWithTarget(uint32_t index) {
    if (!SafeMode()) {
        Warn("Tween: the target of a playing tween was destroyed before the tween ended; the tween is killed.");
    } else {
        Verbose("Tween: a tween ended with its destroyed target.");
    }
    Free(index);
}

void Manager::Reserve(int count) {
    _active.reserve(static_cast<size_t>(count));
    _scratch.reserve(static_cast<size_t>(count));
    _pendingFree.reserve(static_cast<size_t>(count));
    _flushing.reserve(static_cast<size_t>(count));
    while (_records.size() < static_cast<uint32_t>(count)) {
        _cold.Add();
        // Slots are taken from the back of the free list, so new ones go to the front: starting
        // empty, they are handed out as 0, 1, 2. The cold part grows along with the records
        // because both share one index.
        _free.insert(_free.begin(), _records.Add());
    }
    _free.reserve(static_cast<size_t>(count));
}

TweenId Manager::Create(Kind kind, engine::Object* target, engine::Transform* transform, float duration) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = _records.Add();
        _cold.Add();
    }
    Record& r = _records[index];
    const uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.live = true;
    r.kind = kind;
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    r.inverseDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
    r.createdFrame = engine::Time::frameCount();
    r.transform = transform;
    Cold& c = _cold[index];
    c.shape = Shape{};
    c.shape.seed = _nextSeed++;
    if (target) {
        c.anchor = target->GetAnchor();
        r.anchor = c.anchor.get();
    }
    const TweenId id{index, generation};
    // The entry keeps the record's address, so records must stay in place when more are added. The
    // generation beside it shows when the slot has moved on to another tween.
    _active.push_back(Entry{id, &r});
    ++_liveCount;
    return id;
}

Record* Manager::Find(TweenId id) {
    if (!Alive(id)) return nullptr;
    Record& r = _records[id.index];
    if (TargetGone(r) && !r.nested) {
        // Its target is gone: it ends now rather than at the next frame.
        BusyScope busy(*this);
        EndWithTarget(id.index);
        return nullptr;
    }
    return &r;
}

void Manager::SetTarget(TweenId id, engine::Object* target) {
    Record* r = Find(id);
    if (!r) return;
    if (r->transform) {
        Warn("Tween: a transform's tween belongs to its transform; SetTarget is ignored.");
        return;
    }
    Cold& c = _cold[id.index];
    c.anchor = target ? target->GetAnchor() : nullptr;
    r->anchor = c.anchor.get();
}

float Manager::FullDuration(const Record& r) const {
    if (r.loops < 0) return std::numeric_limits<float>::infinity();
    return r.duration * static_cast<float>(std::max(1, r.loops));
}

float Manager::Elapsed(const Record& r) const {
    return static_cast<float>(r.completedLoops) * r.duration + r.loopTime;
}

// Runs one of the tween's callbacks and answers whether the tween is still alive afterwards. On
// false the caller must stop, as the slot has been given up. With no callback set, the answer is
// just whether the id is live.
bool Manager::Fire(TweenId id, std::function<void()> Cold::*which) {
    Cold& c = _cold[id.index];
    if (!(c.*which)) return Alive(id);
    // Moved out while it runs, so a callback that replaces itself does not destroy itself.
    std::function<void()> callback = std::move(c.*which);
    // A moved-from function may still hold something, so it is cleared to let the test below see
    // whether the callback set a new one.
    c.*which = nullptr;
    // Counted as busy so that a kill inside the callback cannot clear this cold data or hand the
    // slot out again before the lines below have used it.
    ++_busy;
    engine::CatchAndLog([&callback] { callback(); });
    --_busy;
    if (!Alive(id)) return false;
    if (!(c.*which)) c.*which = std::move(callback);
    return true;
}

// --- The frame ------------------------------------------------------------------------------

// Inlined into the frame loop: it runs ten thousand times a frame.
[[gnu::always_inline]] inline void Manager::Step(TweenId id, Record& r, int frame, float dt, float unscaledDt) {
    if (r.paused || r.complete || r.createdFrame == frame) return;
    if (TargetGone(r)) {
        EndWithTarget(id.index);
        return;
    }
    float delta = (r.ignoreTimeScale ? unscaledDt : dt) * r.timeScale;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += delta;
        if (r.delayElapsed < r.delay) return;
        // The part of the step beyond the delay is played: delay 0.5, waited 0.48 and a step of
        // 0.05 leave 0.03 for the tween.
        delta = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    // startFired is tested rather than started, because From and Goto capture the start values
    // silently and leave onStart for the first real step.
    if (!r.startFired && !Startup(id, false)) return;
    // Most steps stay inside the loop they are in: the value moves and nothing else happens.
    const float time = r.loopTime + delta;
    // A sequence must move its children and an update callback must be fired, so both go to
    // Advance, as does a step that ends a loop. A zero duration goes there as well, since no time
    // is below it.
    if (time < r.duration && r.kind != Kind::Sequence && !r.hasUpdateCallback) [[likely]] {
        r.loopTime = time;
        float t = time * r.inverseDuration;
        if (r.loopType == LoopType::Yoyo && (r.completedLoops & 1)) t = 1.0f - t;
        ApplyValue(id.index, r, Ease01(id.index, r, t));
        return;
    }
    Advance(id, delta, false);
}

void Manager::Update() {
    BusyScope busy(*this);
    const int frame = engine::Time::frameCount();
    const float dt = engine::Time::deltaTime();
    const float unscaledDt = engine::Time::unscaledDeltaTime();
    const size_t count = _active.size();  // tweens made during the pass start next frame
    constexpr size_t kAhead = 4;
    // Callbacks may add entries and make the list reallocate, so it is walked by index and the id
    // is copied out. Entries are erased after the pass, which keeps the indices valid.
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            // What a step reads outside the record: its target's anchor and transform.
            const Record& next = *_active[i + kAhead].record;
            __builtin_prefetch(next.anchor);
            __builtin_prefetch(next.transform);
        }
        const TweenId id = _active[i];
        Record& r = *_active[i].record;
        if (r.generation != id.generation || !r.live || r.nested) continue;
        Step(id, r, frame, dt, unscaledDt);
    }
    if (_deadEntries > 0) {
        std::erase_if(_active, [this](const Entry& e) { return !Alive(e) || e.record->nested; });
        _deadEntries = 0;
    }
}

// Captures the start values once, at the first move, and fires onStart once. A silent start leaves
// onStart owed, and a later call that is not silent fires it. The answer is false when onStart
// ended the tween.
bool Manager::Startup(TweenId id, bool silent) {
    Record& r = _records[id.index];
    if (!r.started) {
        r.started = true;
        Capture(r, _cold[id.index]);
    }
    if (silent || r.startFired) return true;
    r.startFired = true;
    return Fire(id, &Cold::onStart);
}

void Manager::Capture(Record& r, Cold& c) {
    engine::Transform* t = r.transform;
    float given[4];
    std::copy(std::begin(r.end), std::end(r.end), given);
    int components = 3;
    switch (r.kind) {
        case Kind::Sequence: r.seqTime = 0.0f; r.startCallbacksDone = false; return;
        case Kind::Position: Store3(r.start, t->position()); break;
        case Kind::LocalPosition: Store3(r.start, t->localPosition()); break;
        case Kind::PositionAxis: r.start[0] = t->position()[r.axis]; components = 1; break;
        case Kind::LocalPositionAxis: r.start[0] = t->localPosition()[r.axis]; components = 1; break;
        case Kind::LocalScale: Store3(r.start, t->localScale()); break;
        case Kind::LocalScaleAxis: r.start[0] = t->localScale()[r.axis]; components = 1; break;
        case Kind::Rotation:
        case Kind::LocalRotation: {
            const Quaternion current = r.kind == Kind::Rotation ? t->rotation() : t->localRotation();
            const Vector3 euler = Load3(given);
            switch (r.rotateMode) {
                case RotateMode::Fast: {
                    const Quaternion end = r.relative ? current * Quaternion::Euler(euler) : Quaternion::Euler(euler);
                    StoreQ(r.start, r.from ? end : current);
                    StoreQ(r.end, r.from ? current : end);
                    return;
                }
                case RotateMode::FastBeyond360: {
                    // Kept as angles, since a quaternion cannot tell 720 degrees from 0.
                    // ApplyValue must read start and end in this same form.
                    const Vector3 now = current.eulerAngles();
                    const Vector3 end = r.relative ? now + euler : euler;
                    Store3(r.start, r.from ? end : now);
                    Store3(r.end, r.from ? now : end);
                    return;
                }
                case RotateMode::WorldAxisAdd:
                case RotateMode::LocalAxisAdd: StoreQ(r.start, current); return;
            }
            return;
        }
        case Kind::PunchPosition:
        case Kind::ShakePosition: Store3(r.start, t->localPosition()); return;
        case Kind::PunchScale:
        case Kind::ShakeScale: Store3(r.start, t->localScale()); return;
        case Kind::PunchRotation:
        case Kind::ShakeRotation: Store3(r.start, t->localEulerAngles()); return;
        case Kind::Jump: Store3(r.start, t->position()); break;
        case Kind::LocalJump: Store3(r.start, t->localPosition()); break;
        case Kind::Path:
        case Kind::LocalPath: {
            const Vector3 start = r.kind == Kind::Path ? t->position() : t->localPosition();
            const auto& waypoints = c.path.pending();
            c.path.Build(start, waypoints.data(), waypoints.size(), c.shape.pathType, c.shape.resolution);
            return;
        }
        case Kind::Float: components = 1; r.start[0] = c.getFloat(); break;
        case Kind::Vector2: {
            const auto v = c.getVector2();
            r.start[0] = v.x;
            r.start[1] = v.y;
            components = 2;
            break;
        }
        case Kind::Vector3: Store3(r.start, c.getVector3()); break;
        case Kind::Colour: {
            const auto v = c.getColour();
            r.start[0] = v.r;
            r.start[1] = v.g;
            r.start[2] = v.b;
            r.start[3] = v.a;
            components = 4;
            break;
        }
        case Kind::Alpha: components = 1; r.start[0] = c.getColour().a; break;
    }
    if (r.relative)
        for (int i = 0; i < components; ++i) r.end[i] = r.start[i] + given[i];
    if (r.from) {
        for (int i = 0; i < components; ++i) std::swap(r.start[i], r.end[i]);
    }
}

// Moves the tween forward by delta, ending as many loops as fit, then applies the value and fires
// the callbacks due. Delay and time scale are dealt with by the caller. It answers false when the
// tween has been freed, after which the record must not be used.
bool Manager::Advance(TweenId id, float delta, bool silent) {
    Record* r = &_records[id.index];
    const bool endless = r->loops < 0;
    const int loops = endless ? INT_MAX : std::max(1, r->loops);
    if (!endless && r->completedLoops >= loops) return true;  // at its end already
    int stepsDone = 0;
    bool finished = false;
    float time = r->loopTime + std::max(0.0f, delta);
    if (r->duration <= 0.0f) {
        // All remaining loops end at once: three loops with one done give two onStepComplete
        // calls. An endless tween of no length ends after one loop and gets a finite count, as it
        // could never use up any time.
        stepsDone = endless ? 1 : loops - r->completedLoops;
        r->completedLoops = endless ? r->completedLoops + 1 : loops;
        if (endless) r->loops = r->completedLoops;
        finished = true;
        time = 0.0f;
    } else {
        // A long step can end several loops: duration 1, loopTime 0.8 and delta 1.5 make 2.3, so
        // two loops end and 0.3 is left.
        while (time >= r->duration) {
            if (r->kind == Kind::Sequence) {
                // The loop is played to its end first, so that callbacks and tweens near the end
                // of the sequence are not passed over.
                ApplyLoop(id, r->completedLoops, r->duration, silent);
                if (!Alive(id)) return false;
            }
            ++r->completedLoops;
            ++stepsDone;
            if (!endless && r->completedLoops >= loops) {
                time = 0.0f;
                finished = true;
                break;
            }
            time -= r->duration;
            if (r->kind == Kind::Sequence && r->loopType == LoopType::Restart) {
                // The next loop begins at 0, so the children are wound back silently. A yoyo
                // sequence is already where its next loop begins, at the far end.
                MoveSequence(id, r->seqTime, 0.0f, true);
                if (!Alive(id)) return false;
                r->seqTime = 0.0f;
            }
        }
    }
    r->loopTime = time;
    if (finished) {
        // The last loop's own number decides the yoyo direction: after two loops it is 1, which is
        // odd, so the tween rests on its start value.
        ApplyLoop(id, r->completedLoops - 1, r->duration, silent);
    } else {
        ApplyLoop(id, r->completedLoops, time, silent);
    }
    if (!Alive(id)) return false;
    // A nested tween stays open, because its sequence may move it back or through another loop.
    if (finished && !r->nested) r->complete = true;
    // A silent move ends here, before callbacks and auto-kill, so Goto can leave a tween complete
    // and alive.
    if (silent) return true;
    if (r->hasUpdateCallback && !Fire(id, &Cold::onUpdate)) return false;
    for (int i = 0; i < stepsDone; ++i) {
        if (!Fire(id, &Cold::onStepComplete)) return false;
    }
    if (!finished) return true;
    if (!Fire(id, &Cold::onComplete)) return false;
    r = &_records[id.index];
    // Read after onComplete, so that callback can still turn auto-kill off. A nested tween is
    // freed with its sequence.
    if (!r->nested && r->autoKill) {
        if (Fire(id, &Cold::onKill)) Free(id.index);
        return false;
    }
    return true;
}

// Sets the tween to an earlier time without callbacks. A plain tween is worked out from the time
// alone: duration 2, time 5 and four loops give two loops done and loopTime 1.
void Manager::MoveBack(TweenId id, float time) {
    Record& r = _records[id.index];
    r.complete = false;
    if (r.kind == Kind::Sequence) {
        // Back to the start, then forward to the time again: the state of every tween inside
        // depends only on the time, and callbacks do not run either way.
        MoveSequence(id, r.seqTime, 0.0f, true);
        if (!Alive(id)) return;
        r.seqTime = 0.0f;
        r.completedLoops = 0;
        r.loopTime = 0.0f;
        // Needed when seqTime was 0 already: MoveSequence then takes its forward branch and sets
        // this flag.
        r.startCallbacksDone = false;
        if (time > 0.0f) Advance(id, time, true);
        return;
    }
    const int loops = r.loops < 0 ? INT_MAX : std::max(1, r.loops);
    int completed = r.duration > 0.0f ? static_cast<int>(std::floor(time / r.duration)) : 0;
    completed = std::clamp(completed, 0, loops);
    r.completedLoops = completed;
    r.loopTime = completed >= loops ? 0.0f : std::max(0.0f, time - static_cast<float>(completed) * r.duration);
    if (completed >= loops) {
        ApplyLoop(id, loops - 1, r.duration, true);
    } else {
        ApplyLoop(id, completed, r.loopTime, true);
    }
}

float Manager::Curve(uint32_t index, float t) const {
    return _cold[index].curve(std::clamp(t, 0.0f, 1.0f));
}

void Manager::ApplyLoop(TweenId id, int loop, float loopTime, bool silent) {
    Record& r = _records[id.index];
    float t = r.duration > 0.0f ? loopTime / r.duration : 1.0f;
    if (r.loopType == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
    if (r.kind == Kind::Sequence) {
        // The ease bends the sequence's time as a whole. An ease that swings back makes the new
        // time less than the old, and the children are then moved backwards.
        const float to = Ease01(id.index, r, t) * r.duration;
        const float from = r.seqTime;
        // Stored before the children move, so a callback that jumps the sequence elsewhere starts
        // from the new place.
        r.seqTime = to;
        MoveSequence(id, from, to, silent);
        return;
    }
    if (TargetGone(r)) return;  // inside a sequence: the tween of a destroyed object is skipped
    ApplyValue(id.index, r, Ease01(id.index, r, t));
}

// Writes the value for the eased fraction e, which may lie outside [0, 1] for eases that
// overshoot. Start and end are read in the form Capture stored them for the kind, so a change in
// one needs the same change in the other.
void Manager::ApplyValue(uint32_t index, Record& r, float e) {
    engine::Transform* t = r.transform;
    switch (r.kind) {
        case Kind::Sequence: return;
        case Kind::Position: t->SetPosition(Lerp3(r.start, r.end, e)); return;
        case Kind::LocalPosition: t->SetLocalPosition(Lerp3(r.start, r.end, e)); return;
        case Kind::PositionAxis: {
            // The other axes are read afresh, so separate tweens can move x and y of one transform
            // together.
            Vector3 p = t->position();
            p[r.axis] = Lerp(r.start[0], r.end[0], e);
            t->SetPosition(p);
            return;
        }
        case Kind::LocalPositionAxis: {
            Vector3 p = t->localPosition();
            p[r.axis] = Lerp(r.start[0], r.end[0], e);
            t->SetLocalPosition(p);
            return;
        }
        case Kind::LocalScale: t->SetLocalScale(Lerp3(r.start, r.end, e)); return;
        case Kind::LocalScaleAxis: {
            Vector3 s = t->localScale();
            s[r.axis] = Lerp(r.start[0], r.end[0], e);
            t->SetLocalScale(s);
            return;
        }
        case Kind::Rotation:
        case Kind::LocalRotation: {
            Quaternion q;
            switch (r.rotateMode) {
                case RotateMode::Fast:
                    q = e == 1.0f ? LoadQ(r.end) : Quaternion::SlerpUnclamped(LoadQ(r.start), LoadQ(r.end), e);
                    break;
                case RotateMode::FastBeyond360: q = Quaternion::Euler(Lerp3(r.start, r.end, e)); break;
                // The turn goes on the left for the outer axes and on the right for the object's
                // own. Scaling the angles keeps full turns: 360 at e 0.5 is 180.
                case RotateMode::WorldAxisAdd: q = Quaternion::Euler(Load3(r.end) * e) * LoadQ(r.start); break;
                case RotateMode::LocalAxisAdd: q = LoadQ(r.start) * Quaternion::Euler(Load3(r.end) * e); break;
            }
            if (r.kind == Kind::Rotation) {
                t->SetRotation(q);
            } else {
                t->SetLocalRotation(q);
            }
            return;
        }
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::PunchRotation: {
            const Shape& shape = _cold[index].shape;
            // The offset is added to the captured start, not to the present value, so steps do not
            // pile up.
            const Vector3 value = Load3(r.start) + Load3(r.end) * PunchFactor(e, shape.vibrato, shape.elasticity);
            if (r.kind == Kind::PunchPosition) t->SetLocalPosition(value);
            else if (r.kind == Kind::PunchScale) t->SetLocalScale(value);
            else t->SetLocalEulerAngles(value);
            return;
        }
        case Kind::ShakePosition:
        case Kind::ShakeScale:
        case Kind::ShakeRotation: {
            const Vector3 value = Load3(r.start) + ShakeOffset(r, _cold[index].shape, e);
            if (r.kind == Kind::ShakePosition) t->SetLocalPosition(value);
            else if (r.kind == Kind::ShakeScale) t->SetLocalScale(value);
            else t->SetLocalEulerAngles(value);
            return;
        }
        case Kind::Jump:
        case Kind::LocalJump: {
            Vector3 p = Lerp3(r.start, r.end, e);
            // The arc is 4 * f * (1 - f), which peaks at 1. Two jumps at e 0.25 give hops 0.5 and
            // full height; e 0.5 gives f 0, a landing.
            if (e > 0.0f && e < 1.0f) {
                const Shape& shape = _cold[index].shape;
                const float hops = e * static_cast<float>(std::max(1, shape.jumps));
                const float f = hops - std::floor(hops);
                p.y += shape.jumpPower * 4.0f * f * (1.0f - f);
            }
            if (r.kind == Kind::Jump) t->SetPosition(p);
            else t->SetLocalPosition(p);
            return;
        }
        case Kind::Path: t->SetPosition(_cold[index].path.PointAt(e)); return;
        case Kind::LocalPath: t->SetLocalPosition(_cold[index].path.PointAt(e)); return;
        case Kind::Float: _cold[index].setFloat(Lerp(r.start[0], r.end[0], e)); return;
        case Kind::Vector2:
            _cold[index].setVector2(engine::Vector2(Lerp(r.start[0], r.end[0], e), Lerp(r.start[1], r.end[1], e)));
            return;
        case Kind::Vector3: _cold[index].setVector3(Lerp3(r.start, r.end, e)); return;
        case Kind::Colour:
            _cold[index].setColour(engine::Color(Lerp(r.start[0], r.end[0], e), Lerp(r.start[1], r.end[1], e),
                                                 Lerp(r.start[2], r.end[2], e), Lerp(r.start[3], r.end[3], e)));
            return;
        case Kind::Alpha: {
            Cold& c = _cold[index];
            auto colour = c.getColour();
            colour.a = Lerp(r.start[0], r.end[0], e);
            c.setColour(colour);
            return;
        }
    }
}

// Moves the children from one sequence time to another. Forward runs in item order and backward in
// reverse, so where two tweens move the same property, the earlier one has the last word on the
// way back. Item callbacks run on forward moves that are not silent.
void Manager::MoveSequence(TweenId id, float from, float to, bool silent) {
    Cold& c = _cold[id.index];
    // The items never change once the sequence has started, and a freed sequence keeps them
    // until the outermost entry ends, so the references stay good while callbacks run.
    std::vector<Item>& items = c.items;
    if (to >= from) {
        Record& r = _records[id.index];
        // The window leaves out its first time and includes its last, so a callback at 0.5 runs
        // once in the steps 0.3 to 0.5 and 0.5 to 0.8. One at 0 would fall outside it, which is
        // what this flag is for.
        const bool atStart = from <= 0.0f && !r.startCallbacksDone;
        r.startCallbacksDone = true;
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            // Generation 0 marks a callback item; Free skips that number so a tween cannot be
            // mistaken for one.
            if (!item.tween.generation) {
                const bool reached = item.start > from || (atStart && item.start <= 0.0f);
                if (!silent && reached && item.start <= to && item.callback) {
                    engine::CatchAndLog([&item] { item.callback(); });
                    if (!Alive(id)) return;
                }
                continue;
            }
            if (!Alive(item.tween) || item.start > to) continue;
            // A child is held at its own end: start 1, length 0.5 and a sequence time of 2 give
            // 0.5, not 1. Once there, later calls find no difference and do nothing.
            MoveChild(item.tween, std::min(to - item.start, FullDuration(_records[item.tween.index])), silent);
            if (!Alive(id)) return;
        }
        return;
    }
    for (size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        // A child that has not started has captured nothing, so there is no value to put back.
        if (!item.tween.generation || !Alive(item.tween) || !_records[item.tween.index].started) continue;
        const float time = std::clamp(to - item.start, 0.0f, FullDuration(_records[item.tween.index]));
        MoveChild(item.tween, time, silent);
        if (!Alive(id)) return;
    }
    if (to <= 0.0f) _records[id.index].startCallbacksDone = false;
}

void Manager::MoveChild(TweenId child, float time, bool silent) {
    Record& ch = _records[child.index];
    // A new child is applied even at time 0, so its first value shows at once.
    const bool fresh = !ch.started;
    // A child that was started by a silent move still owes its onStart.
    if (!ch.started || (!silent && !ch.startFired)) {
        if (!Startup(child, silent)) return;
    }
    const float current = Elapsed(ch);
    if (time > current || fresh) {
        Advance(child, time - current, silent);
    } else if (time < current) {
        MoveBack(child, time);
    }
}

// --- Controls -------------------------------------------------------------------------------

bool Manager::IsPlaying(const Record& r) const {
    if (!r.live || r.paused || r.complete) return false;
    if (r.nested && r.parent != kNoParent) return IsPlaying(_records[r.parent]);
    return true;
}

bool Manager::IsPlaying(TweenId id) {
    const Record* r = Find(id);
    return r && IsPlaying(*r);
}

void Manager::CompleteNow(TweenId id) {
    Record& r = _records[id.index];
    if (r.nested || r.complete) return;
    r.delayElapsed = r.delay;
    if (!r.startFired && !Startup(id, false)) return;
    if (r.loops < 0) r.loops = r.completedLoops + 1;  // endless: the end of the current loop
    // What remains is played in one step: three loops of 2 s with 2.5 s played leave 3.5 s.
    // Advance then fires the callbacks and applies auto-kill.
    Advance(id, FullDuration(r) - Elapsed(r), false);
}

void Manager::Complete(TweenId id) {
    BusyScope busy(*this);
    if (Alive(id)) CompleteNow(id);
}

void Manager::Kill(TweenId id, bool complete) {
    BusyScope busy(*this);
    if (!Alive(id)) return;
    if (_records[id.index].nested) {
        Warn("Tween: a tween inside a sequence is killed with its sequence, not alone.");
        return;
    }
    if (complete && !_records[id.index].complete) {
        CompleteNow(id);
        // With auto-kill on, completing has run onKill and freed the tween already, so going on
        // would be a second kill.
        if (!Alive(id)) return;
    }
    if (Fire(id, &Cold::onKill)) Free(id.index);
}

void Manager::Restart(TweenId id, bool includeDelay, bool paused) {
    BusyScope busy(*this);
    Record* r = Find(id);
    if (!r || r->nested) return;
    if (r->started) {
        // The captured values and startFired are kept, so a restart plays between the same values
        // and does not fire onStart a second time.
        MoveBack(id, 0.0f);
        if (!Alive(id)) return;
    }
    r->complete = false;
    r->paused = paused;
    r->delayElapsed = includeDelay ? 0.0f : r->delay;
}

void Manager::Goto(TweenId id, float time, bool andPlay) {
    BusyScope busy(*this);
    Record* r = Find(id);
    if (!r || r->nested) return;
    r->delayElapsed = r->delay;
    if (!r->started && !Startup(id, true)) return;
    time = std::clamp(time, 0.0f, FullDuration(*r));
    const float current = Elapsed(*r);
    if (time > current) {
        Advance(id, time - current, true);
    } else if (time < current) {
        MoveBack(id, time);
    }
    if (Alive(id)) r->paused = !andPlay;
}

void Manager::From(TweenId id) {
    BusyScope busy(*this);
    Record* r = Find(id);
    if (!r) return;
    if (r->started || r->nested || !Swappable(r->kind, r->rotateMode)) {
        Warn("Tween: From works on a move, scale, rotation or value tween that has not started.");
        return;
    }
    // The flag must be set before Startup, where Capture swaps the values. The tween counts as
    // started from here on, so a later SetRelative has no effect.
    r->from = true;
    Startup(id, true);
    if (!Alive(id)) return;
    ApplyLoop(id, 0, 0.0f, true);
}

// --- Sequences ------------------------------------------------------------------------------

bool Manager::AddToSequence(TweenId sequence, TweenId tween, float at, bool prepend) {
    BusyScope busy(*this);
    Record* s = Find(sequence);
    if (!s || s->kind != Kind::Sequence) return false;
    if (s->started) {
        Warn("Sequence: nothing can be added once it has started.");
        return false;
    }
    Record* t = Find(tween);
    bool ancestor = false;
    // Walks from the sequence itself up through its parents. A tween found there would contain
    // itself, and moving or freeing it would not end.
    for (uint32_t p = sequence.index; t && p != kNoParent; p = _records[p].parent) ancestor = ancestor || p == tween.index;
    if (!t || ancestor || t->started || t->nested) {
        Warn(
            "Sequence: only a tween that has not started and is in no sequence yet can be added.");
        return false;
    }
    if (t->loops < 0) {
        Warn("Sequence: a tween with endless loops plays once inside a sequence.");
        t->loops = 1;
    }
    // Delay 0.5 and two loops of 1 s take up 2.5 s, and the item starts 0.5 s after its place. The
    // delay thus lives in the item's start, and is marked as waited out.
    const float span = t->delay + FullDuration(*t);
    t->delayElapsed = t->delay;
    t->nested = true;
    t->parent = sequence.index;
    t->paused = false;
    ++_deadEntries;
    Cold& c = _cold[sequence.index];
    if (prepend) {
        for (auto& item : c.items) item.start += span;
        c.timelineEnd += span;
        at = 0.0f;
        c.items.insert(c.items.begin(), Item{tween, at + t->delay, {}});
    } else {
        at = std::max(0.0f, at);
        c.items.push_back(Item{tween, at + t->delay, {}});
    }
    c.lastItemStart = at;
    c.timelineEnd = std::max(c.timelineEnd, at + span);
    s->duration = c.timelineEnd;
    // A sequence without a target takes that of the first child that has one, so it ends with that
    // object and KillTarget finds it.
    if (!s->anchor && t->anchor) {
        c.anchor = _cold[tween.index].anchor;
        s->anchor = c.anchor.get();
    }
    return true;
}

void Manager::AddInterval(TweenId sequence, float seconds, bool prepend) {
    Record* s = Find(sequence);
    if (!s || s->kind != Kind::Sequence || s->started) return;
    seconds = std::max(0.0f, seconds);
    Cold& c = _cold[sequence.index];
    if (prepend) {
        for (auto& item : c.items) item.start += seconds;
        c.lastItemStart += seconds;
    }
    c.timelineEnd += seconds;
    s->duration = c.timelineEnd;
}

void Manager::AddCallback(TweenId sequence, float at, std::function<void()> callback) {
    Record* s = Find(sequence);
    if (!s || s->kind != Kind::Sequence || s->started) return;
    Cold& c = _cold[sequence.index];
    at = std::max(0.0f, at);
    c.items.push_back(Item{{}, at, std::move(callback)});
    // A callback past the end lengthens the sequence so that it is reached: end 1 and a callback
    // at 1.5 give a duration of 1.5.
    c.timelineEnd = std::max(c.timelineEnd, at);
    s->duration = c.timelineEnd;
}

// --- By target ------------------------------------------------------------------------------

int Manager::KillTarget(engine::Object* target, bool complete) {
    if (!target) return 0;
    BusyScope busy(*this);
    const engine::detail::Anchor* anchor = target->GetAnchor().get();
    std::vector<TweenId> local;
    // Killing runs callbacks that may add tweens, so the ids are gathered before the first kill. A
    // call made inside such a callback finds the shared list in use and takes its own.
    std::vector<TweenId>& found = _scratchInUse ? local : _scratch;
    const bool owner = !_scratchInUse;
    _scratchInUse = true;
    found.clear();
    for (const TweenId& id : _active) {
        if (Alive(id) && !_records[id.index].nested && _records[id.index].anchor == anchor) found.push_back(id);
    }
    int count = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        if (!Alive(found[i])) continue;
        Kill(found[i], complete);
        ++count;
    }
    if (owner) _scratchInUse = false;
    return count;
}

int Manager::CompleteTarget(engine::Object* target) {
    if (!target) return 0;
    BusyScope busy(*this);
    const engine::detail::Anchor* anchor = target->GetAnchor().get();
    std::vector<TweenId> found;
    for (const TweenId& id : _active) {
        if (Alive(id) && !_records[id.index].nested && _records[id.index].anchor == anchor) found.push_back(id);
    }
    for (const TweenId& id : found) {
        if (Alive(id)) CompleteNow(id);
    }
    return static_cast<int>(found.size());
}

bool Manager::IsTweening(engine::Object* target) {
    if (!target) return false;
    const engine::detail::Anchor* anchor = target->GetAnchor().get();
    for (const TweenId& id : _active) {
        if (!Alive(id)) continue;
        const Record& r = _records[id.index];
        if (!r.nested && r.anchor == anchor && IsPlaying(r)) return true;
    }
    return false;
}

int Manager::KillAll(bool complete) {
    BusyScope busy(*this);
    std::vector<TweenId> all;
    for (const TweenId& id : _active) {
        if (Alive(id) && !_records[id.index].nested) all.push_back(id);
    }
    int count = 0;
    for (const TweenId& id : all) {
        if (!Alive(id)) continue;
        Kill(id, complete);
        ++count;
    }
    return count;
}

// --- Slots ----------------------------------------------------------------------------------

void Manager::Free(uint32_t index) {
    Record& r = _records[index];
    if (!r.live) return;
    r.live = false;
    // Handles to the slot go stale at once, while the cold data stays until the flush for
    // callbacks still running.
    ++r.generation;
    if (r.generation == 0) r.generation = 1;
    --_liveCount;
    ++_deadEntries;
    if (r.kind == Kind::Sequence) {
        for (const Item& item : _cold[index].items) {
            // Children go with their sequence at any depth, without their onKill.
            if (item.tween.generation && Alive(item.tween)) Free(item.tween.index);
        }
    }
    _pendingFree.push_back(index);
    if (_busy == 0) FlushFrees();
}

void Manager::FlushFrees() {
    // Repeated because destroying a callback's captures can free further tweens. The swap keeps
    // those out of the list being walked, and the raised busy count stops an inner flush.
    while (!_pendingFree.empty()) {
        _flushing.swap(_pendingFree);
        ++_busy;  // a destructor of a callback's captures may reach the library again
        for (uint32_t index : _flushing) {
            Cold& c = _cold[index];
            c.anchor.reset();
            c.onStart = nullptr;
            c.onUpdate = nullptr;
            c.onStepComplete = nullptr;
            c.onComplete = nullptr;
            c.onKill = nullptr;
            c.getFloat = nullptr;
            c.setFloat = nullptr;
            c.getVector2 = nullptr;
            c.setVector2 = nullptr;
            c.getVector3 = nullptr;
            c.setVector3 = nullptr;
            c.getColour = nullptr;
            c.setColour = nullptr;
            c.curve = nullptr;
            c.path.Clear();
            c.items.clear();
            c.lastItemStart = 0.0f;
            c.timelineEnd = 0.0f;
            _records[index].anchor = nullptr;
            _records[index].transform = nullptr;
            _free.push_back(index);
        }
        --_busy;
        _flushing.clear();
    }
}

}  // namespace tween::detail
