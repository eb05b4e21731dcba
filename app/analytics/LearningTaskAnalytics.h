#pragma once

#include <string>

#include "app/data/LessonTaskTypes.h"

namespace TB::QL {

// The product events of the learning tasks. Main thread only.
class LearningTaskAnalytics {
public:
    // "{kind}TaskDone" with "LessonId".
    static void LogTaskDone(LearningTask::LessonTaskType type, int lessonId);
    // "LessonTask_Clear" with "LessonId", "LessonType" and "Account_UserId" (masked in the log line).
    static void LogTaskClear(int lessonId, const std::string& accountId);
};

}  // namespace TB::QL
