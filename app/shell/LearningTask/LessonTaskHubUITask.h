#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace TB::QL::LearningTask::UI {

class LessonTaskHubUITaskImage;
class LessonTaskHubUITaskTitle;

// One row of the task board: the task's number, name and state, the picture panel of its kind,
// the lesson's characters for the study task, and a tap that leads to the task while it is
// unlocked and unfinished.
class LessonTaskHubUITask : public engine::Behaviour {
public:
    using TapCallback = std::function<void(LessonTaskType, int)>;

    engine::Ref<engine::ui::Button> button;
    // Indexed by LessonTaskType.
    std::vector<engine::Ref<engine::GameObject>> taskPanels;
    // The first character cell (also the template of the others); it holds a text.
    engine::Ref<engine::GameObject> characterGrid;
    engine::Ref<LessonTaskHubUITaskImage> lessonTaskHubUITaskImage;
    engine::Ref<LessonTaskHubUITaskTitle> lessonTaskHubUITaskTitle;
    engine::Ref<engine::Transform> hintParent;
    int tapHintId = -1;
    // The template further character cells are made from (a copy of characterGrid when empty).
    std::string copyTemplate;

    void Setup(LessonTaskType type, int index, LessonTaskState state, int lessonId, TapCallback onTap);
    // "学一学", "读一读", "练一练" or "挑战关" (a Challenge task after a practice or challenge
    // lesson), "复习".
    static std::string GetTitleText(LessonTaskType type, int lessonId);
    static bool CanJumpToTask(LessonTaskType type, int lessonId) { return LessonTask::IsTaskUnlocked(lessonId, type); }
    void ForceTaskLock();
    void SetCharacters(int lessonId);
    void ToggleTapHint(bool enable);

    LessonTaskType Type() const { return _type; }
    LessonTaskState State() const { return _state; }
    // The character cells in order (the template cell first).
    const std::vector<engine::Ref<engine::GameObject>>& Characters() const { return _characters; }

private:
    LessonTaskType _type = LessonTaskType::Lesson;
    LessonTaskState _state = LessonTaskState::Locked;
    std::vector<engine::Ref<engine::GameObject>> _characters;
};

}  // namespace TB::QL::LearningTask::UI
