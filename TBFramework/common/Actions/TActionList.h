#pragma once

#include <vector>

#include "TBFramework/common/Actions/TAction.h"

namespace TBCommon {

// An action that holds child actions, run in an order of its own.
class TActionList : public TAction {
public:
    // Initialises the action as Init does, then appends it.
    void AddAction(TAction* action) {
        if (!action) return;
        action->Init();
        actions.push_back(action);
    }
    const std::vector<TAction*>& Actions() const { return actions; }

protected:
    // Initialises every child as Init does.
    void InitImplementation() override {
        for (TAction* action : actions) action->Init();
    }

    std::vector<TAction*> actions;
};

}  // namespace TBCommon
