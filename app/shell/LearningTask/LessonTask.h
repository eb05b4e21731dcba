#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/data/InsertionOrderedMap.h"
#include "app/data/LessonTaskTypes.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace TB::QL::LearningTask {

namespace UI {
class LessonTaskUI;
class NextTaskBoard;
}  // namespace UI


// The rules of a lesson's task chain over the active child's finished-task lists: a chain comes
// from the lesson catalogue, a task opens once the child's progress has reached the lesson and
// the task before it is finished, and it is finished when its kind's list holds the lesson.
// It also fronts the task celebration and the task board popup. Main thread only.
class LessonTask {
public:
    static constexpr const char* ClassName = "LessonTask";
    // The celebration's template.
    static constexpr const char* UIPath = "Utils/LearningTask/LessonTask";

    using TaskStateMap = InsertionOrderedMap<LessonTaskType, LessonTaskState>;
    using ShowCallback = std::function<void(LearningTaskResult, LessonTaskType)>;

    // The gift the Nubo feeding scene shows next; -1 lets it pick at random.
    static int NuboGiftIndex;
    // Raised by nothing in the app yet; kept for the flows that will.
    static engine::Event<> TaskFinishEvent;
    // The next-task board has finished appearing.
    static engine::Event<UI::NextTaskBoard*> OnTaskBoardShown;

    // The lesson's chain in catalogue order; empty when the catalogue lacks the lesson.
    static std::vector<LessonTaskType> GetTaskList(int lessonId);
    static bool IsTaskFinished(int lessonId, LessonTaskType type);
    static bool IsTaskUnlocked(int lessonId, LessonTaskType type);
    // Unlocked and not finished.
    static bool IsTaskOpen(int lessonId, LessonTaskType type);
    static bool ShouldShowLessonTask(int lessonId, LessonTaskType type) { return IsTaskOpen(lessonId, type); }
    static bool ShouldShowLessonTask(int lessonId, LearningTaskType type);
    // Every task of the chain is finished (also for an empty chain).
    static bool IsAllTaskDone(int lessonId);
    // No task of the chain is finished (also for an empty chain).
    static bool IsNoTaskDone(int lessonId);
    static int GetToDoTaskCount(int lessonId);
    // Each kind of the chain, in chain order, with its state.
    static TaskStateMap GetTaskStateById(int lessonId);
    // The first unfinished task after the current one, wrapping round the chain; `next` is Lesson
    // when there is none.
    static bool HasNextTask(int lessonId, LessonTaskType current, LessonTaskType& next);
    // Records the task as finished; false, and nothing changed, when it is not unlocked or is
    // finished already.
    static bool MarkTaskFinished(int lessonId, LessonTaskType type);
    // Marks the task and, when that completes the lesson's chain, remembers the lesson for the
    // report popup and the all-done celebration and earns one Nubo feeding. A task that cannot be
    // marked (locked, or done already) changes nothing, so a repeated call earns nothing again.
    static void SetTaskDone(int lessonId, LessonTaskType type);
    static void SetTaskDone(int lessonId, LearningTaskType type);
    // A practice or challenge lesson sits right before the main lesson whose Challenge task it
    // fulfils.
    static int GetPossibleChallengeId(int mainLessonId) { return PossibleChallengeId(mainLessonId); }
    static int GetPossibleMainLessonId(int challengeLessonId) { return challengeLessonId + 1; }
    // Whether the type has a lesson task; `type` is Lesson when not.
    static bool ConvertLearningTypeToLessonType(LearningTaskType learningType, LessonTaskType& type);
    static LearningTaskType ConvertLessonTypeToLearningType(LessonTaskType type);
    static void Log(std::string_view text);

    // The celebration of a finished task: the gift box with the chain's stars, the pending star
    // flying in, then the next-task board or, with nothing left, the all-done voice and the
    // lesson-select scene (the callback is then not called).
    static void Show(int lessonId, LearningTaskType type, ShowCallback callback, bool withBlocker = false,
                     bool forceShow = false);
    static void Hide(std::function<void()> callback);
    // The star the reward activity made; it flies in at the next Show.
    static void SetNewStar(engine::Transform* star);
    static engine::Transform* PendingStar();
    // The celebration UI, made from its template when there is none; null without the template.
    static UI::LessonTaskUI* GetUI();
    // Whether the celebration is due; `finished` counts the finished tasks other than this one.
    static bool ShouldShowUI(int lessonId, LearningTaskType type, bool force, LessonTaskType& current, int& total,
                             int& finished, bool& hasTask);

    // The task board popup of the lesson; the callback is called however it closes.
    static void ShowHubUI(int lessonId, std::function<void()> closeCallback);
    static void HideHubUI(std::function<void()> finishCallback);
};

}  // namespace TB::QL::LearningTask
