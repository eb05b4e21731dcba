/*
 * Passes the new allowed items to the base area together with its current maxItemCount.
 */
#include "app/minigames/EatBun/DynamicAttachArea.h"

namespace TB::QL::Minigame {

void DynamicAttachArea::SetAllowItems(std::vector<Lesson::LessonDragItem*> items) { LessonAttachArea::SetAllowItems(std::move(items), maxItemCount); }

}  // namespace TB::QL::Minigame
