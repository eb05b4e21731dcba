#pragma once

#include <vector>

namespace TBCommon {

class TBTouch;

enum class TBGestureState { Idle = 0, Began = 1, FailedOrEnded = 2, RecognizedAndStillRecognizing = 3, Recognized = 4 };

// A gesture recogniser: a plain object made by play code with its thresholds and registered with
// TBGestureRecognizer, which feeds it every touch of the app. Main thread only.
class TBGesture {
public:
    virtual ~TBGesture() = default;

    virtual void TouchDown(TBTouch* touch) = 0;
    virtual void Touching(TBTouch* touch) = 0;
    virtual void TouchUp(TBTouch* touch) = 0;
    virtual void TriggerEvent() = 0;
    virtual void Reset() { state = TBGestureState::Idle; }

    // Stores the state; failing resets, recognising raises the result.
    void SetState(TBGestureState newState);

    TBGestureState State() const { return state; }
    const std::vector<TBTouch*>& TrackedTouches() const { return trackedTouches; }

protected:
    bool IsTracked(const TBTouch* touch) const;
    void Untrack(const TBTouch* touch);
    // Seconds of game time that passed since `since`; when none passed (a gesture made within one
    // instant), the duration of the touch's last frame, so rates never divide by zero.
    static float Elapsed(float since, const TBTouch* touch);

    std::vector<TBTouch*> trackedTouches;
    TBGestureState state = TBGestureState::Idle;
};

}  // namespace TBCommon
