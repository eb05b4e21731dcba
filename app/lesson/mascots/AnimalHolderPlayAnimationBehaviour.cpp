/*
 * Starts the animation and reports the step's finish from a timer, not from the animation itself.
 */
#include "app/lesson/mascots/AnimalHolderPlayAnimationBehaviour.h"

#include "app/lesson/LessonAnimalHolder.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson {

void AnimalHolderPlayAnimationBehaviour::DoTapBehaviour() {
    if (!holder) holder = GetComponentInChildren<LessonAnimalHolder>(true);
    if (LessonAnimalHolder* target = holder.get()) target->PlayAnimalAnimation(animationName);
    // A second run restarts the timer; otherwise the earlier one would report a finish too soon.
    DelayInvoker::CancelInvoke(_finish);
    _finish = DelayInvoker::Invoke(this, animationDuration, [this] { DoMyInteractFinish(); });
}

void AnimalHolderPlayAnimationBehaviour::BreakBehaviour() {
    DelayInvoker::CancelInvoke(_finish);
    TapInteractListener::BreakBehaviour();
}

}  // namespace TB::QL::Lesson
