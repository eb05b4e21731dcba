#pragma once

#include <vector>

#include "app/lesson/activities/LessonDragItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL {
class Character;
}

namespace TB::QL::Lesson {

// A drop area of an attach activity: the items it accepts, how many it holds, and the character
// it stands for. The dropping comes with the attach activity.
class LessonAttachArea : public engine::Behaviour {
public:
    const Character* CurrentCharacter = nullptr;

    void SetAllowItems(std::vector<LessonDragItem*> items, int maxItemCount) {
        _allowItems = std::move(items);
        _maxItemCount = maxItemCount;
    }
    const std::vector<LessonDragItem*>& AllowItems() const { return _allowItems; }
    int MaxItemCount() const { return _maxItemCount; }

private:
    std::vector<LessonDragItem*> _allowItems;
    int _maxItemCount = 1;

    ENGINE_FIELDS(_maxItemCount)
};

}  // namespace TB::QL::Lesson
