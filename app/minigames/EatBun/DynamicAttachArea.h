#pragma once

#include <vector>

#include "app/lesson/activities/LessonAttachArea.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

// A drop area whose allowed items change every round (the eat-bun game's mouth). It shows no
// hint of its own.
class DynamicAttachArea : public Lesson::LessonAttachArea {
public:
    // The round's allowed items in place of the last round's; the area holds as many.
    void SetAllowItems(std::vector<Lesson::LessonDragItem*> items);
    void ToggleBasicHint(bool /*on*/) override {}

private:
    ENGINE_DERIVED_FIELDS(Lesson::LessonAttachArea)
};

}  // namespace TB::QL::Minigame
