#pragma once

#include <string>

#include "app/analytics/QLAnalyticsSubClass.h"
#include "app/data/LessonTaskTypes.h"

namespace TB::QL {

// The product events of the learning tasks. Main thread only.
class LearningTaskAnalytics : public QLAnalyticsSubClass {
public:
    using QLAnalyticsSubClass::QLAnalyticsSubClass;

    // "{kind}TaskDone" with "LessonId".
    void LogTaskDone(LearningTask::LessonTaskType type, int lessonId) const;
    // "LessonTask_Clear" with "LessonId", "LessonType" and "Account_UserId" (masked in the log line).
    void LogTaskClear(int lessonId, const std::string& accountId) const;
};

}  // namespace TB::QL
