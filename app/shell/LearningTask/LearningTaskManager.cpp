/*
 * A static front for the learning tasks: most calls pass straight on to LessonTask, with argument
 * order or task type converted where the two differ, while a jump goes to a short-lived
 * LearningTaskJumpHelper. Listeners of TaskFinishEvent here hear LessonTask's event only once
 * Initialize has added the relay.
 */
#include "app/shell/LearningTask/LearningTaskManager.h"

#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/shell/LearningTask/LearningTaskJumpHelper.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"

namespace TB::QL::LearningTask {

engine::Event<> LearningTaskManager::TaskFinishEvent;

namespace {

bool relayed = false;

void Relay() { LearningTaskManager::TaskFinishEvent.Invoke(); }

// Subscribers and flag are cleared together, so the next Initialize adds the relay again.
const engine::StaticStateReset reset("TB::QL::LearningTask::LearningTaskManager", [] {
    LearningTaskManager::TaskFinishEvent.Clear();
    relayed = false;
});

}  // namespace

void LearningTaskManager::Initialize() {
    if (relayed) return;
    relayed = true;
    LessonTask::TaskFinishEvent.Add(engine::Delegate<void()>(&Relay));
}

void LearningTaskManager::Show(int lessonId, LearningTaskType type, FinishCallback callback, bool withBlocker, bool forceShow) {
    // LessonTask names the next task as a LessonTaskType; the wrapper converts it for the caller
    // and accepts an empty callback.
    LessonTask::Show(
        lessonId, type,
        [callback = std::move(callback)](LearningTaskResult result, LessonTaskType next) {
            if (callback) callback(result, LessonTask::ConvertLessonTypeToLearningType(next));
        },
        withBlocker, forceShow);
}

void LearningTaskManager::Hide(std::function<void()> callback) { LessonTask::Hide(std::move(callback)); }

bool LearningTaskManager::HasUnfinishedTask(LearningTaskType type, int lessonId) {
    return LessonTask::ShouldShowLessonTask(lessonId, type);
}

bool LearningTaskManager::ShouldFeedNubo() {
    // Absent task data counts as no feeding left, just as a count of 0 does.
    const auto* tasks = DataManagement::RuntimeDataManager::LessonTaskData();
    return tasks && tasks->FeedNuboLeftCount > 0;
}

void LearningTaskManager::ShowHubUI(int lessonId, std::function<void()> closeCallback) {
    LessonTask::ShowHubUI(lessonId, std::move(closeCallback));
}

void LearningTaskManager::HideHubUI(std::function<void()> finishCallback) { LessonTask::HideHubUI(std::move(finishCallback)); }

int LearningTaskManager::GetToDoTaskCount(int& lessonId) {
    // `lessonId` is output only: whatever it held is overwritten before the count is taken for it.
    lessonId = DataManagement::RuntimeDataManager::ProgressLessonID();
    return LessonTask::GetToDoTaskCount(lessonId);
}

void LearningTaskManager::JumpToTask(LearningTaskType type, int lessonId, std::function<void(bool)> jumpResult) {
    // The helper keeps what a running load needs; it may go once the jump has started.
    LearningTaskJumpHelper().JumpToTask(type, lessonId, std::move(jumpResult));
}

void LearningTaskManager::Log(std::string_view text) { QLLogger::Log(ClassName, text, QLLogger::Type::CachedLog); }

}  // namespace TB::QL::LearningTask
