#pragma once

#include <functional>
#include <string_view>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Event.h"

namespace TB::QL::LearningTask {

// What the lesson endings, sectors, navigation and the hub ask about tasks: Show celebrates a
// finished task (LessonTask::Show), HasUnfinishedTask says whether a task is still open, the hub
// offers Nubo feeding while a feeding is earned, and JumpToTask sends the child to a task.
// Main thread only.
class LearningTaskManager {
public:
    static constexpr const char* ClassName = "LearningTaskManager";
    static constexpr const char* UserType = "A_NewFlow";

    using FinishCallback = std::function<void(LearningTaskResult, LearningTaskType)>;

    static engine::Event<> TaskFinishEvent;

    // Relays LessonTask's TaskFinishEvent to this one (once, however often it is called).
    static void Initialize();
    static const char* GetUserType() { return UserType; }
    // The celebration of the task, when it is due; the callback hears Failed when nothing shows,
    // and is not called when the chain is done (the celebration then leads to the lesson select).
    static void Show(int lessonId, LearningTaskType type, FinishCallback callback, bool withBlocker = false,
                     bool forceShow = false);
    static void Hide() { Hide({}); }
    static void Hide(std::function<void()> callback);
    static void ShowHubUI(int lessonId, std::function<void()> closeCallback);
    static void HideHubUI(std::function<void()> finishCallback);
    // The task of that type is still to do for the lesson (LessonTask::ShouldShowLessonTask).
    static bool HasUnfinishedTask(LearningTaskType type, int lessonId);
    // A feeding earned by a lesson's finished chain is left.
    static bool ShouldFeedNubo();
    // The unfinished tasks of the progress lesson, which `lessonId` is set to.
    static int GetToDoTaskCount(int& lessonId);
    // Through LearningTaskJumpHelper: only failures are reported.
    static void JumpToTask(LearningTaskType type, int lessonId, std::function<void(bool)> jumpResult);
    static void Log(std::string_view text);
};

}  // namespace TB::QL::LearningTask
