#pragma once

#include "app/activities/Condition.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL::Core {

// Met when whether the current lesson is learnt is the answer asked for.
class IsCurrentLessonLearned : public Condition {
public:
    bool _judgeIsLearned = false;

    bool IsMeetingCondition() override {
        using DataManagement::RuntimeDataManager;
        return RuntimeDataManager::IsLessonLearned(RuntimeDataManager::CurrentLessonID()) == _judgeIsLearned;
    }

private:
    ENGINE_DERIVED_FIELDS(Condition, _judgeIsLearned)
};

}  // namespace TB::QL::Core
