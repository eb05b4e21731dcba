#pragma once

#include <cstdint>

namespace engine {
class Object;
}

namespace tween {

// Names one tween or sequence of the library's pool: a slot index and the slot's generation,
// so a handle kept after its tween was killed (and its slot reused) is known to be stale.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// A handle to a tween or a sequence. Copies refer to the same tween. A default handle, or one
// whose tween has been killed, is inactive: queries answer false or 0 and controls do nothing.
// A tween inside a sequence is played by the sequence; its own controls do nothing.
// Main thread only.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}

    TweenId id() const { return _id; }

    // Not killed yet. A complete tween whose auto-kill is off stays active.
    bool IsActive() const;
    // Active, not paused and not complete; waiting out its delay counts as playing. A tween
    // inside a sequence plays while its sequence does.
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsSequence() const;
    bool IsNested() const;
    // One loop, or every loop (infinite for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Time played since the start, the delay not counted.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    // -1 for endless loops.
    int Loops() const;
    // The object the tween belongs to (it dies with it), or none.
    engine::Object* Target() const;

    // Ends the tween; its kill callback runs. With complete it first jumps to its end, running
    // its completion callbacks.
    void Kill(bool complete = false) const;
    // Jumps to the end (of the current loop for endless loops) and runs the completion
    // callbacks; then the tween is killed unless its auto-kill is off.
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    // Back to the start and playing; with includeDelay its delay is waited out again.
    void Restart(bool includeDelay = true) const;
    // Back to the start, paused.
    void Rewind(bool includeDelay = true) const;
    // Jumps to a time (loops counted, delay not) without running callbacks, and pauses unless
    // andPlay. A tween sent to its end this way is complete but stays until it is killed.
    void Goto(float time, bool andPlay = false) const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._id == b._id; }

protected:
    TweenId _id;
};

}  // namespace tween
