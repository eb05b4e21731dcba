#pragma once

namespace engine {
class Object;
}

namespace engine::timeline {

class Playable;

// What a frame of a timeline is: the time step it moved by (0 when evaluated in place), and the
// weight of the playable's output (1 while its clip is active, 0 otherwise).
struct FrameInfo {
    double deltaTime = 0.0;
    float weight = 1.0f;
    bool evaluate = false;  // evaluated at once (Evaluate, a seek), not played
};

// The logic of one playable: a clip's behaviour (made per playing instance from its asset) or a
// track's mixer. The director calls these from its evaluation in the frame's Tweens phase:
// OnGraphStart and OnGraphStop as the director's graph is built and torn down (Play, Stop);
// OnBehaviourPlay and OnBehaviourPause as the playable starts or stops being played (a clip
// entering or leaving its time, the director playing, pausing or resuming); PrepareFrame then
// ProcessFrame each frame it is played, with the object its track is bound to (none when
// unbound). Main thread only.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(Playable& /*playable*/) {}
    virtual void OnGraphStop(Playable& /*playable*/) {}
    virtual void OnBehaviourPlay(Playable& /*playable*/, const FrameInfo& /*info*/) {}
    virtual void OnBehaviourPause(Playable& /*playable*/, const FrameInfo& /*info*/) {}
    virtual void PrepareFrame(Playable& /*playable*/, const FrameInfo& /*info*/) {}
    virtual void ProcessFrame(Playable& /*playable*/, const FrameInfo& /*info*/, Object* /*binding*/) {}
};

}  // namespace engine::timeline
