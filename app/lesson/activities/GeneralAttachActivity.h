#pragma once

#include <vector>

#include "app/lesson/activities/LessonAttachArea.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The attach activity's answer set: its drop areas and its jam (distractor) items. The dragging
// comes with the attach activity.
class GeneralAttachActivity : public engine::Behaviour {
public:
    void SetAreas(std::vector<LessonAttachArea*> areas) { _areas = std::move(areas); }
    void SetJamItems(std::vector<LessonDragItem*> items) { _jamItems = std::move(items); }
    const std::vector<LessonAttachArea*>& Areas() const { return _areas; }
    const std::vector<LessonDragItem*>& JamItems() const { return _jamItems; }

private:
    std::vector<LessonAttachArea*> _areas;
    std::vector<LessonDragItem*> _jamItems;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson
