/*
 * Moves the lesson camera as a chain step that finishes when the move reports its end.
 */
#include "app/lesson/mascots/MoveCameraBehaviour.h"

#include "app/lesson/LessonUtils.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

void MoveCameraBehaviour::DoMyInteractLogic() {
    LessonUtils* utils = LessonUtils::Instance();
    if (!utils || !utils->MainCamera()) {
        // Without a camera the step finishes at once, so the chain goes on.
        DoMyInteractFinish();
        return;
    }
    engine::Ref<MoveCameraBehaviour> self(this);
    // The z slot carries the size, not a depth.
    utils->MoveCamera(engine::Vector3(position.x, position.y, size), duration,
                      [self] {
                          if (self) self->DoMyInteractFinish();
                      },
                      tween::Ease::InOutQuad);
}

}  // namespace TB::QL::Lesson
