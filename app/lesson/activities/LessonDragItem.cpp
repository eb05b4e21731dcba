#include "app/lesson/activities/LessonDragItem.h"

#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void LessonDragItem::ResetOriginPos() {
    const auto* t = transform();
    _originLocalPosition = t->localPosition();
    _originLocalRotation = t->localRotation();
    _originLocalScale = t->localScale();
}

}  // namespace TB::QL::Lesson
