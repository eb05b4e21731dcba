#pragma once

#include "app/activities/FinishListener.h"
#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// A step of an interaction chain that puts a drag item into an area when the area takes it. It
// never reports a finish. Main thread only.
class AttachDragItemBehaviour : public Core::FinishListener {
public:
    engine::Ref<LessonDragItem> lessonDragItem;
    engine::Ref<LessonAttachArea> lessonAttachArea;

    void StartInteract(FinishCallback finishCallback) override;

private:
    ENGINE_DERIVED_FIELDS(Core::FinishListener, lessonDragItem, lessonAttachArea)
};

}  // namespace TB::QL::Lesson
