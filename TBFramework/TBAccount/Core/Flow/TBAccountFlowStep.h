#pragma once

#include "engine/core/Event.h"

namespace TB::Account::Core {

// The module's initialisation contract: flows, the flow manager and the non-skippable flow
// manager implement it.
class ITBAccountInitializable {
public:
    virtual ~ITBAccountInitializable() = default;
    virtual void Initialize() = 0;
};

// A step nested inside an owning flow step (a provider's login, binding or unbinding): never
// registered with a flow; the owner creates it, starts it in its own Start and stops it in its
// own Stop. Its status is a value of the concrete sub-step's nested Status enumeration.
class TBAccountSubFlowStep {
public:
    virtual ~TBAccountSubFlowStep() = default;

    engine::Event<int> OnComplete;

    virtual void Start() = 0;
    virtual void Stop() = 0;

protected:
    void RaiseOnComplete(int status) { OnComplete.Invoke(status); }
};

}  // namespace TB::Account::Core

namespace TB::Account::Core::Flow {

// One page or wait of an account journey. It opens what it shows in Start, closes it in Stop,
// and reports a status, a value of the concrete step's nested Status enumeration (values may
// start above 0 and have gaps); it never chooses the next step: the owning flow maps each status
// to it. One object per step type and flow, reused on every visit, so Start resets what the
// step needs. Every concrete step has a parameterless constructor and a ClassName.
class TBAccountFlowStep {
public:
    virtual ~TBAccountFlowStep() = default;

    engine::Event<int> OnComplete;
    engine::Event<bool> OnScreen;

    virtual void Start() = 0;
    virtual void Stop() = 0;

protected:
    void RaiseOnComplete(int status) { OnComplete.Invoke(status); }
    void RaiseOnScreen(bool isOnScreen) { OnScreen.Invoke(isOnScreen); }
};

}  // namespace TB::Account::Core::Flow
