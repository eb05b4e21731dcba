#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Popup/QLMaskPopupBase.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace TB::QL::LearningTask::UI {

class LessonTaskHubUIStar;
class LessonTaskHubUITask;

// The task board: a lesson's chain as a fan of stars (filled for the finished tasks) and one row
// per task with its number, kind and state; the open task that comes next shows a tap hint.
// A tap on an unlocked, unfinished task answers true; the mask or cancel answer false. The board
// starts no task itself. Main thread only.
class LessonTaskHubUI : public Common::Popup::QLMaskPopupBase {
public:
    // The popup's parameter.
    struct Data {
        LessonTask::TaskStateMap Tasks;
        int LessonId = 0;
    };

    // Set on the template.
    engine::Ref<LessonTaskHubUIStar> star;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<LessonTaskHubUITask> taskPrefab;
    engine::Ref<engine::RectTransform> visual;
    engine::Ref<engine::ui::Button> _maskButton;
    // The template further rows are made from (a copy of taskPrefab when empty).
    std::string copyTemplate;

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override { _finishCallback = std::move(answer); }
    void UpdateLayout(const Data& data);
    // "章节挑战" for a practice or challenge lesson, "拓展关 {index}" for a comprehensive one,
    // "第 {index} 关" otherwise.
    static std::string GetTitleText(int lessonId);
    void HandleOnTaskTap(LessonTaskType type, int lessonId);

    // The rows in chain order (the template row first), and the row that shows the tap hint.
    const std::vector<engine::Ref<LessonTaskHubUITask>>& Rows() const { return _rows; }
    LessonTaskHubUITask* TargetRow() const;

protected:
    engine::Transform* GetVisualTransform() override;
    // The board has no confirm button: a task row, the cancel button or the mask closes it.
    void OnConfirmButtonTap() override {}
    void OnCancelButtonTap() override;

private:
    void Answer(bool confirm);

    std::function<void(bool)> _finishCallback;
    std::vector<engine::Ref<LessonTaskHubUITask>> _rows;
    engine::Ref<LessonTaskHubUITask> _target;
};

}  // namespace TB::QL::LearningTask::UI
