/*
 * Answers which tasks a lesson has and whether they are finished. The chain comes from the lesson
 * catalogue and the finished lists from the run-time data; nothing is cached here, so each call
 * sees the current state.
 */
#include "app/data/LessonTask.h"

#include <algorithm>

#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"

namespace TB::QL::LearningTask {

const char* ToString(LearningTaskType type) {
    switch (type) {
        case LearningTaskType::LessonReview: return "LessonReview";
        case LearningTaskType::MainLesson: return "MainLesson";
        case LearningTaskType::PracticeAfterLesson: return "PracticeAfterLesson";
        case LearningTaskType::FreeMiniGame: return "FreeMiniGame";
        case LearningTaskType::GradeRead: return "GradeRead";
        case LearningTaskType::Challenge: return "Challenge";
        case LearningTaskType::None: return "None";
    }
    return "Unknown";
}

// Translates the catalogue's own task types by name, since the two enums are separate: MainLesson
// becomes Lesson and GradeReading becomes Book. Repeated tasks stay repeated.
std::vector<LessonTaskType> LessonTask::GetTaskList(int lessonId) {
    std::vector<LessonTaskType> tasks;
    LessonConfigs configs;
    if (!LessonConfigsContainer::GetLessonConfigs(lessonId, configs)) return tasks;
    using TaskType = LessonConfigsTask::TaskType;
    for (const auto& task : configs.LessonTasks) {
        switch (task.Type) {
            case TaskType::Challenge: tasks.push_back(LessonTaskType::Challenge); break;
            case TaskType::MainLesson: tasks.push_back(LessonTaskType::Lesson); break;
            case TaskType::GradeReading: tasks.push_back(LessonTaskType::Book); break;
            case TaskType::Practice: tasks.push_back(LessonTaskType::Practice); break;
            case TaskType::Review: tasks.push_back(LessonTaskType::Review); break;
        }
    }
    return tasks;
}

// Looks only at the finished list of this kind, without checking that the lesson's chain contains
// such a task. With no task data loaded, nothing counts as finished.
bool LessonTask::IsTaskFinished(int lessonId, LessonTaskType type) {
    const auto* tasks = DataManagement::RuntimeDataManager::LessonTaskData();
    if (tasks == nullptr) return false;
    const auto& list = tasks->FinishedList(type);
    return std::find(list.begin(), list.end(), lessonId) != list.end();
}

bool LessonTask::IsAllTaskDone(int lessonId) {
    const auto tasks = GetTaskList(lessonId);
    // Stops at the first unfinished task. A lesson missing from the catalogue has an empty chain
    // and so counts as done; callers that must tell the two apart need to check GetTaskList.
    return std::all_of(tasks.begin(), tasks.end(), [lessonId](LessonTaskType type) { return IsTaskFinished(lessonId, type); });
}

}  // namespace TB::QL::LearningTask
