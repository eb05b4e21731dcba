/*
 * Forwards the drag's own OnDragging event to listeners as OnDraggingEvent, subscribing in Setup
 * and unsubscribing in OnDestroy.
 */
#include "app/lesson/activities/RealtimeDragItem.h"

namespace TB::QL::Lesson {

void RealtimeDragItem::Setup(DragHandler handler) {
    LessonDragItem::Setup(std::move(handler));
    auto* d = drag();
    // The flag keeps a repeated Setup from subscribing again, which would report each move twice.
    if (d && !_draggingSubscribed) {
        d->OnDragging.Add(engine::Bind(this, &RealtimeDragItem::Drag_OnDragging));
        _draggingSubscribed = true;
    }
}

void RealtimeDragItem::Drag_OnDragging(TBCommon::TBDrag* /*drag*/) { OnDraggingEvent.Invoke(this); }

void RealtimeDragItem::ForceStopDragging() {
    auto* d = drag();
    // Does nothing unless a drag is under way.
    if (d && d->State() == TBCommon::TBDrag::DragState::Dragging) d->ForceStopDragging();
}

void RealtimeDragItem::OnDestroy() {
    if (_draggingSubscribed) {
        if (auto* d = drag()) d->OnDragging.Remove(engine::Bind(this, &RealtimeDragItem::Drag_OnDragging));
    }
    LessonDragItem::OnDestroy();
}

}  // namespace TB::QL::Lesson
