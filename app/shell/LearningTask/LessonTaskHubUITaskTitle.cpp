/*
 * Spreads a row's state, number and name over the title's objects, passing over those that aren't
 * set.
 */
#include "app/shell/LearningTask/LessonTaskHubUITaskTitle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningTask::UI {

// The three tests read one value, so at most one picture is on, and a change of state turns the
// old one off.
void LessonTaskHubUITaskTitle::UpdateState(LessonTaskState state) {
    if (lockedState) lockedState->SetActive(state == LessonTaskState::Locked);
    if (unLockState) unLockState->SetActive(state == LessonTaskState::Open);
    if (finishState) finishState->SetActive(state == LessonTaskState::Finish);
}

void LessonTaskHubUITaskTitle::SetTitleIndex(int index) {
    for (auto& text : titleIndexList)
        if (text) text->SetText(std::to_string(index));
}

void LessonTaskHubUITaskTitle::SetTitleText(const std::string& value) {
    for (auto& text : titleTexts)
        if (text) text->SetText(value);
}

}  // namespace TB::QL::LearningTask::UI
