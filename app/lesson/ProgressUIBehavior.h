#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/ProgressUI.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// A chain step on a progress row: MoveNext lights the next cell and passes on; Init lays the
// row out and does not pass on.
class ProgressUIBehavior : public Core::InteractBehaviourTrigger {
public:
    enum class ProgressBehaviorType { Init = 0, MoveNext = 1 };

    ProgressBehaviorType BehaviorType = ProgressBehaviorType::MoveNext;
    engine::Ref<ProgressUI> TargetUI;

protected:
    void DoMyInteractLogic() override;

private:
    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, BehaviorType, TargetUI)
};

ENGINE_ENUM_NAMES(ProgressUIBehavior::ProgressBehaviorType, Init, MoveNext)

}  // namespace TB::QL::Lesson
