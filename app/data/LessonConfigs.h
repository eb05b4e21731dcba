#pragma once

#include <string>
#include <vector>

#include "app/core/LessonType.h"
#include "engine/text/Json.h"

namespace TB::QL {

// A lesson's catalogue info, shared with the lesson flow: type, its number among the lessons
// of that type, the characters it teaches in teaching order, and its music track.
struct LessonInfo {
    LessonType MyLessonType = LessonType::Lesson;
    int32_t LessonIndex = 0;
    std::vector<int32_t> CharacterIDArray;
    std::string BGM;
};
ENGINE_JSON_RECORD(LessonInfo, MyLessonType, LessonIndex, CharacterIDArray, BGM)

// An action a lesson's completion triggers; for UnlockMiniGame the parameter names the game.
struct LessonConfigsAction {
    enum class ActionType { UnlockMiniGame = 0, UnlockGradeRead = 1 };
    ActionType Action = ActionType::UnlockMiniGame;
    std::string Param;
};
ENGINE_JSON_RECORD(LessonConfigsAction, Action, Param)

// One learning task of a lesson's chain.
struct LessonConfigsTask {
    enum class TaskType { Challenge = 0, MainLesson = 1, GradeReading = 2, Practice = 3, Review = 4 };
    TaskType Type = TaskType::Challenge;
    std::string Param;
};
ENGINE_JSON_RECORD(LessonConfigsTask, Type, Param)

// One lesson of the catalogue; ID is its 1-based position.
struct LessonConfigs {
    int32_t ID = 0;
    LessonInfo MyLessonInfo;
    std::vector<LessonConfigsAction> SpecialActions;
    int32_t Chapter = 0;
    std::vector<LessonConfigsTask> LessonTasks;
    int32_t InstallationIndex = 0;

    LessonConfigs() = default;
    LessonConfigs(int32_t id, LessonInfo info, std::vector<LessonConfigsAction> specialActions, int32_t chapter,
                  std::vector<LessonConfigsTask> tasks, int32_t installationIndex)
        : ID(id),
          MyLessonInfo(std::move(info)),
          SpecialActions(std::move(specialActions)),
          Chapter(chapter),
          LessonTasks(std::move(tasks)),
          InstallationIndex(installationIndex) {}
};
ENGINE_JSON_RECORD(LessonConfigs, ID, MyLessonInfo, SpecialActions, Chapter, LessonTasks, InstallationIndex)

enum class LessonPhase { Phase1 = 0, Phase2 = 1, Phase3 = 2 };
const char* ToString(LessonPhase phase);

// A learning phase: its lessons from StartID on, and its main lessons.
struct LessonPhaseConfigs {
    LessonPhase Phase = LessonPhase::Phase1;
    int32_t StartID = 0;
    int32_t LessonCount = 0;
    int32_t MainLessonStartID = 0;
    int32_t MainLessonCount = 0;

    bool IsLessonIDLegal(int lessonID) const { return StartID <= lessonID && lessonID < StartID + LessonCount; }
};
ENGINE_JSON_RECORD(LessonPhaseConfigs, Phase, StartID, LessonCount, MainLessonStartID, MainLessonCount)

}  // namespace TB::QL
