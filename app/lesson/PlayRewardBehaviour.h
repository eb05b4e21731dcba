#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/GeneralInteractActivity.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A chain step that plays the lesson's big or middle reward and passes on when it calls back;
// without lesson utilities it passes on at once.
class PlayRewardBehaviour : public Core::InteractBehaviourTrigger {
public:
    LessonUtils::RewardFXType type = LessonUtils::RewardFXType::Big;

protected:
    void DoMyInteractLogic() override;

private:
    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, type)
};

}  // namespace TB::QL::Lesson
