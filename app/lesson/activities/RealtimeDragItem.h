#pragma once

#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A drag item that also reports every move of its drag (OnDraggingEvent), for activities that
// follow the finger as it goes. Stopping its drag leaves it where it was. Main thread only.
class RealtimeDragItem : public LessonDragItem {
public:
    engine::Event<RealtimeDragItem*> OnDraggingEvent;

    void Setup(DragHandler handler) override;
    void ForceStopDragging() override;

protected:
    void OnDestroy() override;

private:
    void Drag_OnDragging(TBCommon::TBDrag* drag);

    bool _draggingSubscribed = false;

    ENGINE_DERIVED_FIELDS(LessonDragItem)
};

}  // namespace TB::QL::Lesson
