/*
 * Finds a missing flash renderer among the children on the first Play and keeps it, so later plays
 * skip the search.
 */
#include "app/lesson/LessonShutterEffect.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void LessonShutterEffect::Play() {
    if (!flashRender) flashRender = gameObject()->GetComponentInChildren<engine::Renderer>(true);
    if (flashRender) flashRender->SetEnabled(true);
    StartInteract(nullptr);
}

void LessonShutterEffect::DoFinishSpecialLogic() {
    if (flashRender) flashRender->SetEnabled(false);
}

}  // namespace TB::QL::Lesson
