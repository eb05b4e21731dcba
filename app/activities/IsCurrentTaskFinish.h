#pragma once

#include "app/activities/Condition.h"

namespace TB::QL::Core {

// Answers its own setting: no task state is consulted.
class IsCurrentTaskFinish : public Condition {
public:
    bool judgeIsFinish = false;

    bool IsMeetingCondition() override { return judgeIsFinish; }

private:
    ENGINE_DERIVED_FIELDS(Condition, judgeIsFinish)
};

}  // namespace TB::QL::Core
