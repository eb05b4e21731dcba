#pragma once

#include <cstdint>

namespace engine {

// The phases of one frame, in the order Runtime::Step runs them. Engine modules add their
// per-frame work to a phase (Runtime::AddPhaseWork); nothing patches Step itself.
//
//   SceneLoads    scene loads and unloads requested since the last frame complete
//   MainThread    work handed to the main thread (posts from other threads, worker replies)
//   Input         touches, mouse and keys of this frame are read
//   FixedUpdate   zero or more fixed steps of Time::fixedDeltaTime from an accumulator of
//                 scaled time: behaviours' FixedUpdate, then module work (physics)
//   Update        Start of new behaviours, then Update
//   Routines      routines waiting on a frame or on a predicate, then timed waits that fell due
//   LateUpdate    behaviours' LateUpdate
//   UI            UI layout and UI events
//   Tweens        tweens and other time-driven animation
//   Audio         the mixer advances
//   EndOfFrame    end-of-frame waits
//   Destroy       deferred destruction
//   Render        drawing (nothing headless)
//
// Within a phase the engine's own work runs first, then module work in the order it was
// added.
enum class FramePhase : uint8_t {
    SceneLoads,
    MainThread,
    Input,
    FixedUpdate,
    Update,
    Routines,
    LateUpdate,
    UI,
    Tweens,
    Audio,
    EndOfFrame,
    Destroy,
    Render,
};

inline constexpr int FramePhaseCount = static_cast<int>(FramePhase::Render) + 1;

const char* ToString(FramePhase phase);

// Names one piece of phase work for RemovePhaseWork; stale once removed.
struct PhaseWorkId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const PhaseWorkId&, const PhaseWorkId&) = default;
};

}  // namespace engine
