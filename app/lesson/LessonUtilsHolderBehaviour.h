#pragma once

#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/QLTimelineEvent.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// Sends one lesson event from an interaction chain to its utils holder, as a timeline clip's
// start would, and finishes `duration` seconds later. Main thread only.
class LessonUtilsHolderBehaviour : public Core::InteractBehaviourTrigger {
public:
    Core::QLTimelineEvent eventType = Core::QLTimelineEvent::PlaySound;
    std::string param;
    float duration = 0;
    engine::Ref<LessonUtilsHolder> utilsHolder;

protected:
    void DoMyInteractLogic() override;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, eventType, param, duration, utilsHolder)
};

}  // namespace TB::QL::Lesson
