#pragma once

#include <functional>

#include "app/activities/FinishListener.h"

namespace TB::QL::Core::Interact::Behaviour {

// A step of an interaction chain that runs code given to it: started, it calls the action with a
// continuation; calling the continuation finishes the step (its chained listeners start) and
// reports to its starter. Without an action it never finishes. Main thread only.
class ActionBehaviour : public FinishListener {
public:
    using Action = std::function<void(std::function<void()>)>;

    void Setup(Action callback) { _callback = std::move(callback); }
    void StartInteract(FinishCallback finishCallback) override;

private:
    Action _callback;
    FinishCallback _finishCallback;

    ENGINE_DERIVED_FIELDS(FinishListener)
};

}  // namespace TB::QL::Core::Interact::Behaviour
