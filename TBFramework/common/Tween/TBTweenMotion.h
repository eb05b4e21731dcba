#pragma once

#include <functional>
#include <vector>

#include "TBFramework/common/Tween/TBTweenMotionParams.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

namespace TBCommon {

// Base of the runners that play one motion each: attached to the target's object for that
// motion and destroyed after it. A runner steps once when it is started and then once per frame
// in the tween phase of the frame loop (scaled time), like a routine that waits a frame between
// steps: it halts for good when its object is deactivated or destroyed. Main thread only.
class TBTweenMotion : public engine::Behaviour {
public:
    // Called with the runner's record and the runner when the motion has completed.
    using Completion = std::function<void(const TBTweenMotionParams&, TBTweenMotion*)>;

    ~TBTweenMotion() override;

    // Plays its own copy of the record; the first step runs inside this call.
    void Run(const TBTweenMotionParams& params, Completion completion);
    // Halts the runner: no further step and no completion.
    void Stop();
    bool IsStepping() const { return _stepping; }

protected:
    // One step; answers false once the motion is over (its completion was called).
    virtual bool Step(bool first) = 0;
    void Complete();
    // The eased step of moves, scales and rotations.
    bool StepTowardsTarget(bool first);
    // Progress += scaled frame time / duration, within [0, 1].
    void Advance();
    // The property the record selects (table in TBTweenMotion.cpp).
    engine::Vector3 ReadProperty() const;
    void WriteProperty(const engine::Vector3& value) const;

    const TBTweenMotionParams& params() const { return _params; }

    engine::Transform* targetTransform = nullptr;          // the target of GENERAL records
    engine::RectTransform* targetRectTransform = nullptr;  // the target of RECT records
    float progress = 0.0f;
    engine::Vector3 start;

    void OnDisable() override;
    void OnDestroy() override;

private:
    static void StepAll();
    static void EnsurePhaseWork();
    static std::vector<TBTweenMotion*>& Stepping();
    void Unlist();

    TBTweenMotionParams _params;
    Completion _completion;
    bool _stepping = false;
    int _lastStepFrame = -1;
};

class TBTweenMoveMotion : public TBTweenMotion {
protected:
    bool Step(bool first) override { return StepTowardsTarget(first); }
};

// On a rectangle it changes the size, not the scale.
class TBTweenScaleMotion : public TBTweenMotion {
protected:
    bool Step(bool first) override { return StepTowardsTarget(first); }
};

// Turns each Euler angle from the value the target reports (0 to 360), never the shorter way.
class TBTweenRotateMotion : public TBTweenMotion {
protected:
    bool Step(bool first) override { return StepTowardsTarget(first); }
};

// Shakes along one axis about the rest position, with an envelope that rises from nothing,
// peaks at three quarters of the way and falls back to nothing; ends on the rest position.
class TBTweenShakeMotion : public TBTweenMotion {
protected:
    bool Step(bool first) override;

private:
    engine::Vector3 _rest;
    float _x = 0.0f;
    float _y = 0.0f;
};

}  // namespace TBCommon
