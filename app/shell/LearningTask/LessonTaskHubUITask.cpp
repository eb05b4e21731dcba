/*
 * Fills one board row from a task's kind, number and state, and wires its tap. Setup drives the
 * rest: it names the task, locks the title when the chain doesn't allow the task yet, picks the
 * kind's panel and, for the study task, lays out the character cells. The tap hint is switched
 * separately and shares only the hint id between its on and off calls.
 */
#include "app/shell/LearningTask/LessonTaskHubUITask.h"

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskImage.h"
#include "app/shell/LearningTask/LessonTaskHubUITaskTitle.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/shell/HintHelper.h"
#include "app/utils/CommonUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningTask::UI {

void LessonTaskHubUITask::Setup(LessonTaskType type, int index, LessonTaskState state, int lessonId, TapCallback onTap) {
    _type = type;
    _state = state;
    if (lessonTaskHubUITaskTitle) {
        lessonTaskHubUITaskTitle->UpdateState(state);
        lessonTaskHubUITaskTitle->SetTitleIndex(index);
        lessonTaskHubUITaskTitle->SetTitleText(GetTitleText(type, lessonId));
    }
    // Must follow the title's UpdateState above, whose picture it overrides. Only the title
    // changes: _state and the row's pictures keep the state that was passed in.
    if (!CanJumpToTask(type, lessonId)) ForceTaskLock();
    // The panel's index is compared with the enum's value, so taskPanels has to follow the order
    // of LessonTaskType.
    for (size_t i = 0; i < taskPanels.size(); ++i)
        if (taskPanels[i]) taskPanels[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    if (type == LessonTaskType::Lesson) SetCharacters(lessonId);
    if (lessonTaskHubUITaskImage) lessonTaskHubUITaskImage->UpdateState(state);
    if (button && state != LessonTaskState::Finish) {
        button->onClick().AddListener([type, lessonId, onTap = std::move(onTap)] {
            // Asked again at the tap: the chain may have moved on while the board was open.
            if (onTap && CanJumpToTask(type, lessonId)) onTap(type, lessonId);
        });
    }
}

std::string LessonTaskHubUITask::GetTitleText(LessonTaskType type, int lessonId) {
    switch (type) {
        case LessonTaskType::Lesson: return "学一学";
        case LessonTaskType::Book: return "读一读";
        case LessonTaskType::Review: return "复习";
        case LessonTaskType::Challenge: {
            // The lesson before decides the name: for lesson 8, a practice or challenge lesson 7
            // gives "挑战关", any other kind "练一练".
            const LessonType before = LessonConfigsContainer::GetLessonTypeById(lessonId - 1);
            return before == LessonType::Practice || before == LessonType::Challenge ? "挑战关" : "练一练";
        }
        case LessonTaskType::Practice: break;
    }
    return "练一练";
}

void LessonTaskHubUITask::ForceTaskLock() {
    if (lessonTaskHubUITaskTitle) lessonTaskHubUITaskTitle->UpdateState(LessonTaskState::Locked);
}

void LessonTaskHubUITask::SetCharacters(int lessonId) {
    _characters.clear();
    LessonInfo info;
    if (!characterGrid || !LessonConfigsContainer::GetLessonInfo(lessonId, info)) return;
    std::vector<int> seen;
    for (const int id : info.CharacterIDArray) {
        // Radicals and repeats get no cell. An id is noted before its lookup, so one that isn't
        // found isn't looked up again either.
        if (std::find(seen.begin(), seen.end(), id) != seen.end() || !CharacterDictionary::IsNotRadical(id)) continue;
        seen.push_back(id);
        const Character* character = nullptr;
        if (!CharacterDictionary::GetCharacter(id, character) || character == nullptr) continue;
        engine::GameObject* cell = characterGrid.get();
        // Tests the cells made, not the loop's position, so the first character that resolves
        // takes the template cell even when earlier ids were skipped. Ids 5, 5, 9 give two cells:
        // the template with 5 and a copy with 9.
        if (!_characters.empty()) cell = Utils::CommonUtils::CopyOf(characterGrid.get(), copyTemplate);
        if (!cell) continue;
        if (auto* text = cell->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(character->CharacterName);
        _characters.emplace_back(cell);
    }
}

void LessonTaskHubUITask::ToggleTapHint(bool enable) {
    if (enable) {
        engine::Transform* at = hintParent ? hintParent.get() : transform();
        Core::HintHelper::ShowTapHintAt(at->position(), transform(), 5, 0.0f, tapHintId, 99);
    } else {
        Core::HintHelper::StopTapHint(tapHintId);
    }
}

}  // namespace TB::QL::LearningTask::UI
