/*
 * Starts the reward and finishes the step from its callback.
 */
#include "app/lesson/PlayRewardBehaviour.h"

namespace TB::QL::Lesson {

void PlayRewardBehaviour::DoMyInteractLogic() {
    LessonUtils* utils = LessonUtils::Instance();
    if (!utils) {
        DoMyInteractFinish();
        return;
    }
    // The callback may come after this object is destroyed, so it tests the Ref first.
    engine::Ref<PlayRewardBehaviour> self(this);
    utils->PlayReward(type, [self] {
        if (self) self->DoMyInteractFinish();
    });
}

}  // namespace TB::QL::Lesson
