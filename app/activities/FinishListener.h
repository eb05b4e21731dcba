#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace TB::QL::Activities {

// An interaction behaviour of an activity: prepared once, then started with a callback for when
// its interaction is finished.
class FinishListener : public engine::Behaviour {
public:
    // Prepares the behaviour for use, once.
    virtual void DoInitialize() {}
    // Starts its interaction; `onFinish` (may be empty) runs when it is done.
    virtual void StartInteract(std::function<void()> onFinish = {}) { (void)onFinish; }
};

}  // namespace TB::QL::Activities
