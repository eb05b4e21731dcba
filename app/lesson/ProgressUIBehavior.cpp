/*
 * Runs one step on a progress row, using the assigned row or else a ProgressUI looked up with
 * GetComponent.
 */
#include "app/lesson/ProgressUIBehavior.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void ProgressUIBehavior::DoMyInteractLogic() {
    if (!TargetUI) TargetUI = GetComponent<ProgressUI>();
    if (!TargetUI) return;
    if (BehaviorType == ProgressBehaviorType::MoveNext) {
        TargetUI->MoveNext();
        DoMyInteractFinish();
    } else {
        TargetUI->Init();
    }
}

}  // namespace TB::QL::Lesson
