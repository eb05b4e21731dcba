/*
 * Forwards the event without waiting for its effect and finishes on a timer, even when no holder
 * is set.
 */
#include "app/lesson/LessonUtilsHolderBehaviour.h"

#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson {

void LessonUtilsHolderBehaviour::DoMyInteractLogic() {
    if (utilsHolder) utilsHolder->TimelineStart(std::string(engine::EnumNames::Name(eventType)), param);
    // Tested again when the timer fires, since this object may be gone by then.
    engine::Ref<LessonUtilsHolderBehaviour> self(this);
    DelayInvoker::Invoke(this, duration, [self] {
        if (self) self->DoMyInteractFinish();
    });
}

}  // namespace TB::QL::Lesson
