/*
 * Reduces a condition list to one yes or no through each entry's virtual check.
 */
#include "app/activities/Condition.h"

namespace TB::QL::Core {

bool Condition::IsListMet(const std::vector<engine::Ref<Condition>>& conditions) {
    for (const auto& entry : conditions) {
        Condition* condition = entry.get();
        // The null test must come first: an empty entry has no object to ask.
        if (condition && !condition->IsMeetingCondition()) return false;
    }
    return true;
}

}  // namespace TB::QL::Core
