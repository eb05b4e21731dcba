/*
 * Builds the learning-task events as text parameters and hands them to the inherited LogEvent,
 * looking up the lesson's type by its id.
 */
#include "app/analytics/LearningTaskAnalytics.h"

#include "app/data/LessonConfigsContainer.h"

namespace TB::QL {

void LearningTaskAnalytics::LogTaskDone(LearningTask::LessonTaskType type, int lessonId) const {
    // Wrapping the kind's text in std::string lets + append the suffix.
    LogEvent(std::string(LearningTask::ToString(type)) + "TaskDone", {{"LessonId", std::to_string(lessonId)}});
}

void LearningTaskAnalytics::LogTaskClear(int lessonId, const std::string& accountId) const {
    LogEvent("LessonTask_Clear", {{"LessonId", std::to_string(lessonId)},
                                        {"LessonType", ToString(LessonConfigsContainer::GetLessonTypeById(lessonId))},
                                        {"Account_UserId", accountId}});
}

}  // namespace TB::QL
