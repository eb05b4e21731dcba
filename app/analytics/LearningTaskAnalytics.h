#pragma once

#include <string>

#include "app/data/LessonTaskTypes.h"

namespace TB::QL {

// The product events of the learning tasks. Like every product event they only reach the app
// log for now. Main thread only.
class LearningTaskAnalytics {
public:
    // "{kind}TaskDone" with "LessonId".
    static void LogTaskDone(LearningTask::LessonTaskType type, int lessonId);
    // "TaskClear" with "LessonId", "LessonType" and "Account_UserId".
    static void LogTaskClear(int lessonId, const std::string& accountId);
};

}  // namespace TB::QL
