#pragma once

#include <functional>
#include <string_view>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Event.h"

namespace TB::QL::LearningTask {

// What the lesson endings, sectors, navigation and the hub ask about tasks. In this app the
// task flow between lessons is off: Show answers Continue at once, there is never an unfinished
// task to lead to and no Nubo feeding to offer. Main thread only.
class LearningTaskManager {
public:
    static constexpr const char* ClassName = "LearningTaskManager";
    static constexpr const char* UserType = "A_NewFlow";

    using FinishCallback = std::function<void(LearningTaskResult, LearningTaskType)>;

    static engine::Event<> TaskFinishEvent;

    // Relays LessonTask's TaskFinishEvent to this one (once, however often it is called).
    static void Initialize();
    static const char* GetUserType() { return UserType; }
    static void Show(int lessonId, LearningTaskType type, FinishCallback callback, bool withBlocker = false,
                     bool forceShow = false);
    // Show shows nothing, so there is nothing to hide.
    static void Hide() {}
    static void Hide(std::function<void()> callback);
    static void ShowHubUI(int lessonId, std::function<void()> closeCallback);
    static void HideHubUI(std::function<void()> finishCallback);
    static bool HasUnfinishedTask(LearningTaskType /*type*/, int /*lessonId*/) { return false; }
    static bool ShouldFeedNubo() { return false; }
    // The unfinished tasks of the progress lesson, which `lessonId` is set to.
    static int GetToDoTaskCount(int& lessonId);
    static void JumpToTask(LearningTaskType type, int lessonId, std::function<void(bool)> jumpResult);
    static void Log(std::string_view text);
};

}  // namespace TB::QL::LearningTask
