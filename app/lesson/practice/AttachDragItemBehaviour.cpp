/*
 * Makes one attempt at attaching the item: a missing reference or a refusal by the area leaves
 * everything as it was.
 */
#include "app/lesson/practice/AttachDragItemBehaviour.h"

namespace TB::QL::Lesson {

void AttachDragItemBehaviour::StartInteract(FinishCallback /*finishCallback*/) {
    auto* area = lessonAttachArea.get();
    auto* item = lessonDragItem.get();
    if (area && item && area->CanAttach(item)) area->AttachItem(item, nullptr);
}

}  // namespace TB::QL::Lesson
