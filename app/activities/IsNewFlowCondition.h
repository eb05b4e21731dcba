/*
 * Gives content a condition whose answer is fixed at false, whatever the state.
 */
#pragma once

#include "app/activities/Condition.h"

namespace TB::QL::Core {

// Never met.
class IsNewFlowCondition : public Condition {
public:
    bool IsMeetingCondition() override { return false; }

private:
    ENGINE_DERIVED_FIELDS(Condition)
};

}  // namespace TB::QL::Core
