/*
 * Fills the task board popup from a snapshot of a lesson's task states and turns taps into one
 * yes-or-no answer. Initialize hooks up the mask and passes the data to UpdateLayout, which sets
 * the star display, the title and one row per task. Row taps, the cancel button and the mask all
 * end in Answer, which hands the result to the finish callback.
 */
#include "app/shell/LearningTask/LessonTaskHubUI.h"

#include "app/analytics/QLAnalytics.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/LessonTaskHubUIStar.h"
#include "app/shell/LearningTask/LessonTaskHubUITask.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningTask::UI {

LessonTaskHubUITask* LessonTaskHubUI::TargetRow() const { return _target.get(); }

void LessonTaskHubUI::Initialize(const std::any& param) {
    // Set before the base's Initialize so that it is in place when that runs.
    _popupContent = visual;
    QLMaskPopupBase::Initialize(param);
    if (_maskButton) {
        _maskButton->onClick().AddListener([this] {
            // Both ways of cancelling are switched off together, here and in OnCancelButtonTap, so
            // that a second tap cannot answer again.
            if (cancelButton) cancelButton->SetInteractable(false);
            _maskButton->SetInteractable(false);
            Answer(false);
        });
    }
    QLAnalytics::LogEvent("TaskBoard_Show", {});
    // The pointer form of the cast gives null for any other content, and the layout is then left
    // as it is. The param must hold exactly a Data, as ShowHubUI passes it.
    if (const auto* data = std::any_cast<Data>(&param)) UpdateLayout(*data);
}

void LessonTaskHubUI::UpdateLayout(const Data& data) {
    int finished = 0;
    for (const auto& [type, state] : data.Tasks)
        if (state == LessonTaskState::Finish) ++finished;
    if (star) star->Setup(static_cast<int>(data.Tasks.size()), finished);
    if (title) title->SetText(GetTitleText(data.LessonId));

    _rows.clear();
    _target = {};
    if (!taskPrefab) return;
    int index = 1;
    bool previousFinished = true;  // the first entry counts as following a finished one
    for (const auto& [type, state] : data.Tasks) {
        // The template itself serves as the first row; copies are made from the second entry on.
        LessonTaskHubUITask* row = taskPrefab.get();
        if (index > 1) {
            auto* copy = Utils::CommonUtils::CopyOf(taskPrefab->gameObject(), copyTemplate);
            row = copy ? copy->GetComponent<LessonTaskHubUITask>() : nullptr;
        }
        if (row) {
            row->Setup(type, index, state, data.LessonId,
                       [this](LessonTaskType tapped, int lessonId) { HandleOnTaskTap(tapped, lessonId); });
            _rows.emplace_back(row);
            // The target is an open task right after a finished one: Finish, Open, Locked gives
            // the second row.
            if (state == LessonTaskState::Open && previousFinished) _target = row;  // the last one wins
        }
        // Updated even when a row could not be made, so the next entry is still judged by its true
        // predecessor.
        previousFinished = state == LessonTaskState::Finish;
        ++index;
    }
    if (_target) {
        engine::Ref<LessonTaskHubUITask> target = _target;
        // The hint waits for about one frame, by which time the row may be gone, hence the test.
        DelayInvoker::Invoke(this, engine::Time::deltaTime(), [target] {
            if (target) target->ToggleTapHint(true);
        });
    }
}

// The number shown is the catalogue's LessonIndex, not the lesson id; practice and challenge
// lessons share a title without a number.
std::string LessonTaskHubUI::GetTitleText(int lessonId) {
    LessonInfo info;
    LessonConfigsContainer::GetLessonInfo(lessonId, info);
    switch (info.MyLessonType) {
        case LessonType::Practice:
        case LessonType::Challenge: return "章节挑战";
        case LessonType::Comprehensive:
        case LessonType::ComprehensiveModularized: return engine::Format("拓展关 {0}", info.LessonIndex);
        default: return engine::Format("第 {0} 关", info.LessonIndex);
    }
}

// Which row was tapped is not passed on; every row gives the same confirming answer.
void LessonTaskHubUI::HandleOnTaskTap(LessonTaskType /*type*/, int /*lessonId*/) {
    QLAnalytics::LogEvent("TaskBoard_Tap", {});
    Answer(true);
}

engine::Transform* LessonTaskHubUI::GetVisualTransform() { return visual.get(); }

void LessonTaskHubUI::OnCancelButtonTap() {
    if (cancelButton) cancelButton->SetInteractable(false);
    if (_maskButton) _maskButton->SetInteractable(false);
    Answer(false);
}

void LessonTaskHubUI::Answer(bool confirm) {
    if (_finishCallback) _finishCallback(confirm);
}

}  // namespace TB::QL::LearningTask::UI
