#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TBCommon {

// A scripted step: initialised, started, stepped by its owner and ended, with start and end
// events. Nothing steps an action by itself: whoever owns the outermost action calls its
// CustomUpdate once per frame. Main thread only.
class TAction : public engine::Behaviour {
public:
    void Init();
    // Starting one that was never initialised is allowed, with a warning.
    void StartAction();
    void ActionEnd();
    void InterruptAction();
    // Back to not ended; whether it runs is left as it is.
    void Reset();
    // Raises the event when it has subscribers.
    void CallEvent(const engine::Event<>& event);

    bool IsActionEnd() const { return isActionEnd; }
    bool IsActionRunning() const { return isActionRunning; }

    // The per-step hook, called by the owner.
    virtual void CustomUpdate() {}

    engine::Event<> actionStartEvent;
    engine::Event<> actionEndEvent;

protected:
    virtual void InitImplementation() {}
    virtual void StartActionImplementation() {}
    virtual void InterruptActionImplementation() {}
    virtual void ActionEndImplementation() {}
    virtual void ResetImplementation() {}

    // For actions that hold others: the hooks and flags of a child.
    static void ResetChild(TAction& child) {
        child.ResetImplementation();
        child.isActionEnd = false;
    }

    bool isActionEnd = false;
    bool isActionRunning = false;
    bool initialized = false;
};

}  // namespace TBCommon
