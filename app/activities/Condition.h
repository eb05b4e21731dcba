#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Core {

// A question a behaviour asks before it acts; the base is always met. Placed in the scene and
// referenced from a behaviour's condition list.
class Condition : public engine::Behaviour {
public:
    virtual bool IsMeetingCondition() { return true; }

    // A list is met when it is empty or every condition in it is met, asked in order up to the
    // first that is not. An empty entry counts as met.
    static bool IsListMet(const std::vector<engine::Ref<Condition>>& conditions);

private:
    ENGINE_FIELDS()
};

}  // namespace TB::QL::Core
