#pragma once

#include <string>
#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace TB::QL::LearningTask::UI {

// A task row's title: one of three state pictures, the row's number and the task's name.
class LessonTaskHubUITaskTitle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lockedState;
    engine::Ref<engine::GameObject> unLockState;
    engine::Ref<engine::GameObject> finishState;
    std::vector<engine::Ref<engine::ui::Text>> titleTexts;
    std::vector<engine::Ref<engine::ui::Text>> titleIndexList;

    void UpdateState(LessonTaskState state);
    void SetTitleIndex(int index);
    void SetTitleText(const std::string& text);
};

}  // namespace TB::QL::LearningTask::UI
