/*
 * Works out the state of each task in a lesson, records completions and drives the celebration
 * after one. States are computed afresh on each call from the catalogue's chain and the child's
 * finished lists, so no task state is cached here. Within this code a completion goes through
 * SetTaskDone to MarkTaskFinished, which alone adds to a finished list, and Show does that before
 * asking HasNextTask what to offer. The celebration view and its star are shared by successive
 * calls: GetUI reuses the view until Hide lets go of it.
 */
#include "app/shell/LearningTask/LessonTask.h"

#include <algorithm>
#include <string>

#include "app/analytics/QLAnalytics.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/data/UserDataService.h"
#include "app/core/QLLogger.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/LessonTaskHubUI.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/LearningTask/TaskFinishStar.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "tween/Shortcuts.h"

namespace TB::QL::LearningTask {

using DataManagement::RuntimeDataManager;

int LessonTask::NuboGiftIndex = -1;
engine::Event<> LessonTask::TaskFinishEvent;
engine::Event<UI::NextTaskBoard*> LessonTask::OnTaskBoardShown;

namespace {

// The celebration on screen and the star waiting to fly in; a destroyed object counts as none.
engine::Ref<UI::LessonTaskUI> ui;
engine::Ref<engine::Transform> pendingStar;

// Puts the statics back to their starting values, including the two references kept outside the
// class. A static added later needs its own line here, or its value would survive the reset.
const engine::StaticStateReset reset("TB::QL::LearningTask::LessonTask", [] {
    LessonTask::NuboGiftIndex = -1;
    LessonTask::TaskFinishEvent.Clear();
    LessonTask::OnTaskBoardShown.Clear();
    ui = {};
    pendingStar = {};
});

// Position of the first entry of that kind, -1 when the chain has none.
int PositionOf(const std::vector<LessonTaskType>& chain, LessonTaskType type) {
    const auto it = std::find(chain.begin(), chain.end(), type);
    return it == chain.end() ? -1 : static_cast<int>(it - chain.begin());
}

}  // namespace

// A catalogue entry whose kind has no case below is left out, so a position in this chain need not
// equal the entry's position in the catalogue.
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

// Without task data every task counts as unfinished, which in turn keeps all but the first task of
// a chain locked. Whether the lesson's chain holds the type at all is not checked here.
bool LessonTask::IsTaskFinished(int lessonId, LessonTaskType type) {
    const auto* tasks = RuntimeDataManager::LessonTaskData();
    if (tasks == nullptr) return false;
    const auto& list = tasks->FinishedList(type);
    return std::find(list.begin(), list.end(), lessonId) != list.end();
}

// Only the direct predecessor is looked at: in the chain Lesson, Book, Practice, Practice sits at
// position 2 and opens as soon as Book is finished, whatever the state of Lesson. A kind missing
// from the chain is never unlocked.
bool LessonTask::IsTaskUnlocked(int lessonId, LessonTaskType type) {
    if (RuntimeDataManager::ProgressLessonID() < lessonId) return false;
    const auto chain = GetTaskList(lessonId);
    const int position = PositionOf(chain, type);
    if (position < 0) return false;
    if (position == 0) return true;
    return IsTaskFinished(lessonId, chain[static_cast<size_t>(position - 1)]);
}

bool LessonTask::IsTaskOpen(int lessonId, LessonTaskType type) {
    return IsTaskUnlocked(lessonId, type) && !IsTaskFinished(lessonId, type);
}

bool LessonTask::ShouldShowLessonTask(int lessonId, LearningTaskType type) {
    // Review is decided without the chain: the lesson's own recorded review state counts, not the
    // finished-task lists. Lessons up to 1 never show it, and when there is no lessons data it is
    // shown.
    if (type == LearningTaskType::LessonReview) {
        if (lessonId <= 1) return false;
        const auto* lessons = RuntimeDataManager::LessonsData();
        return lessons == nullptr || !lessons->GetLessonState(lessonId, DataManagement::LessonData::Type::Review);
    }
    LessonTaskType kind;
    if (type == LearningTaskType::None || type == LearningTaskType::FreeMiniGame) return false;
    return ConvertLearningTypeToLessonType(type, kind) && IsTaskOpen(lessonId, kind);
}

bool LessonTask::IsAllTaskDone(int lessonId) {
    const auto tasks = GetTaskList(lessonId);
    return std::all_of(tasks.begin(), tasks.end(), [lessonId](LessonTaskType type) { return IsTaskFinished(lessonId, type); });
}

bool LessonTask::IsNoTaskDone(int lessonId) {
    const auto tasks = GetTaskList(lessonId);
    return std::none_of(tasks.begin(), tasks.end(), [lessonId](LessonTaskType type) { return IsTaskFinished(lessonId, type); });
}

// Locked tasks count too, since only the finished lists are asked.
int LessonTask::GetToDoTaskCount(int lessonId) {
    const auto tasks = GetTaskList(lessonId);
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [lessonId](LessonTaskType type) { return !IsTaskFinished(lessonId, type); }));
}

LessonTask::TaskStateMap LessonTask::GetTaskStateById(int lessonId) {
    TaskStateMap states;
    for (const auto type : GetTaskList(lessonId)) {
        // The lock is tested first, so a task that is already in the finished list still shows as
        // Locked when its predecessor is unfinished or the child's progress is below the lesson.
        const LessonTaskState state = !IsTaskUnlocked(lessonId, type) ? LessonTaskState::Locked
                                      : IsTaskFinished(lessonId, type) ? LessonTaskState::Finish
                                                                       : LessonTaskState::Open;
        states.Add(type, state);  // a kind appears once; a repeat keeps the first
    }
    return states;
}

bool LessonTask::HasNextTask(int lessonId, LessonTaskType current, LessonTaskType& next) {
    next = LessonTaskType::Lesson;
    const auto chain = GetTaskList(lessonId);
    const int n = static_cast<int>(chain.size());
    if (n == 0) return false;
    // Stays 0 when the current task is absent from the chain or not recorded as finished yet.
    // Callers therefore mark the task first. In the chain Lesson, Book, Practice with Book just
    // marked, p is 1 and the search starts at Practice; unmarked, it would start at position 1 and
    // offer Book again.
    int p = 0;
    for (int i = 0; i < n; ++i) {
        if (chain[static_cast<size_t>(i)] == current && IsTaskFinished(lessonId, current)) {
            p = i;
            break;
        }
    }
    // A review is looked at again from itself; any other task from the one after it.
    const int start = current == LessonTaskType::Review ? p : p + 1;
    // One step fewer than the chain is long, so a search that starts after the current task never
    // comes back to it: with n = 3 and start = 2 it looks at positions 2 and 0. A chain of one
    // task makes no step and has no next task.
    for (int k = 0; k < n - 1; ++k) {
        const LessonTaskType candidate = chain[static_cast<size_t>((start + k) % n)];
        // Being unfinished is enough; the candidate may still be locked.
        if (!IsTaskFinished(lessonId, candidate)) {
            next = candidate;
            return true;
        }
    }
    return false;
}

bool LessonTask::MarkTaskFinished(int lessonId, LessonTaskType type) {
    auto* tasks = RuntimeDataManager::LessonTaskData();
    if (tasks == nullptr || !IsTaskUnlocked(lessonId, type)) return false;
    // A task is finished once: a second completion (a replayed lesson, a repeated call) must not
    // earn the lesson's reward again.
    if (IsTaskFinished(lessonId, type)) return false;
    tasks->FinishedList(type).push_back(lessonId);
    return true;
}

void LessonTask::SetTaskDone(int lessonId, LessonTaskType type) {
    // Everything below, the reward and the analytics alike, depends on this being a first
    // completion. That is why Show can be forced for a finished task without paying out twice.
    if (!MarkTaskFinished(lessonId, type)) return;
    // Asked after marking, so the new entry counts: with Lesson and Book finished, marking
    // Practice completes a chain of three. The task data used below cannot be null, because
    // marking succeeds only when it is there.
    if (IsAllTaskDone(lessonId)) {
        RuntimeDataManager::LessonReportPopupId = lessonId;
        RuntimeDataManager::AllTaskDoneLessonId = lessonId;
        RuntimeDataManager::LessonTaskData()->IncreaseFeedNuboCount();
    }
    QLAnalytics::LearningTask.LogTaskClear(lessonId, GameManagement::Service::UserDataService::GetAccountId());
    QLAnalytics::LearningTask.LogTaskDone(type, lessonId);
}

// A type without a lesson task, such as FreeMiniGame, is ignored.
void LessonTask::SetTaskDone(int lessonId, LearningTaskType type) {
    LessonTaskType kind;
    if (ConvertLearningTypeToLessonType(type, kind)) SetTaskDone(lessonId, kind);
}

bool LessonTask::ConvertLearningTypeToLessonType(LearningTaskType learningType, LessonTaskType& type) {
    type = LessonTaskType::Lesson;
    switch (learningType) {
        case LearningTaskType::LessonReview: type = LessonTaskType::Review; return true;
        case LearningTaskType::MainLesson: type = LessonTaskType::Lesson; return true;
        case LearningTaskType::PracticeAfterLesson: type = LessonTaskType::Practice; return true;
        case LearningTaskType::GradeRead: type = LessonTaskType::Book; return true;
        case LearningTaskType::Challenge: type = LessonTaskType::Challenge; return true;
        case LearningTaskType::FreeMiniGame:
        case LearningTaskType::None: break;
    }
    return false;
}

// Undoes the conversion above for all five kinds; Lesson leaves the switch and takes the final
// return.
LearningTaskType LessonTask::ConvertLessonTypeToLearningType(LessonTaskType type) {
    switch (type) {
        case LessonTaskType::Book: return LearningTaskType::GradeRead;
        case LessonTaskType::Practice: return LearningTaskType::PracticeAfterLesson;
        case LessonTaskType::Review: return LearningTaskType::LessonReview;
        case LessonTaskType::Challenge: return LearningTaskType::Challenge;
        case LessonTaskType::Lesson: break;
    }
    return LearningTaskType::MainLesson;
}

void LessonTask::Log(std::string_view text) { QLLogger::Log(ClassName, text, QLLogger::Type::Log); }

// Walks the chain once, counting finished tasks and deciding whether there is something to
// celebrate. The outputs are set even when the result is false, and Show relies on that: a review
// yields false with hasTask true.
bool LessonTask::ShouldShowUI(int lessonId, LearningTaskType type, bool force, LessonTaskType& current, int& total,
                              int& finished, bool& hasTask) {
    finished = 0;
    hasTask = false;
    const auto chain = GetTaskList(lessonId);
    total = static_cast<int>(chain.size());
    current = LessonTaskType::Lesson;
    LessonTaskType converted;
    if (ConvertLearningTypeToLessonType(type, converted)) {
        current = converted;
        for (const auto entry : chain) {
            if (entry == current) {
                if (!IsTaskUnlocked(lessonId, entry)) {
                    // Under force, earlier entries have already set this to true, so it must be
                    // taken back before leaving; a locked task is not celebrated even when forced.
                    hasTask = false;
                    break;
                }
                if (IsTaskFinished(lessonId, entry)) {
                    if (!force) {
                        hasTask = false;
                        break;
                    }
                    // Cancels the increment a few lines down. In the chain Lesson, Book, Practice
                    // with the first two finished and Book forced, the count goes 1, 0, 1 and ends
                    // at 1 of 3: Lesson alone.
                    --finished;  // the task being celebrated is not counted
                }
            }
            if (IsTaskFinished(lessonId, entry)) ++finished;
            // Asks about the current task, not the entry, so an open task sets this from the first
            // entry on, while the loop goes on for the sake of the count.
            if (force || IsTaskOpen(lessonId, current)) hasTask = true;
        }
    }
    Log(engine::Format("try to show UI, total task count {0}, current count {1}.", total, finished));
    // A review has no celebration of its own; Show completes it quietly when hasTask is true.
    return hasTask && current != LessonTaskType::Review;
}

// Runs as a chain of callbacks: mask in, star flight, marking, then the next-task board or the
// all-done animation. The task is recorded only after the star's flight, so leaving earlier
// records nothing.
void LessonTask::Show(int lessonId, LearningTaskType type, ShowCallback callback, bool /*withBlocker*/, bool forceShow) {
    LessonTaskType current;
    int total = 0;
    int finished = 0;
    bool hasTask = false;
    if (!ShouldShowUI(lessonId, type, forceShow, current, total, finished, hasTask)) {
        // The silent path for a review: it is marked and the caller is told at once whether to
        // continue, with no view made. In every other case that is not shown, the caller gets
        // Failed.
        if (hasTask && type == LearningTaskType::LessonReview) {
            SetTaskDone(lessonId, LearningTaskType::LessonReview);
            LessonTaskType next;
            const bool hasNext = HasNextTask(lessonId, LessonTaskType::Review, next);
            if (callback) callback(hasNext ? LearningTaskResult::Continue : LearningTaskResult::Quit, next);
        } else if (callback) {
            callback(LearningTaskResult::Failed, LessonTaskType::Lesson);
        }
        return;
    }
    UI::LessonTaskUI* view = GetUI();
    if (!view) {
        if (callback) callback(LearningTaskResult::Failed, LessonTaskType::Lesson);
        return;
    }
    // A star handed over through SetNewStar is used as it is. One that has since been destroyed
    // reads as none, so a new one is made.
    if (!pendingStar) {
        // What the lesson flow's star maker does: the star template at a point, appearing.
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(UI::TaskFinishStar::TemplatePath)) {
            if (engine::GameObject* star = prefab->Instantiate(view->transform())) {
                star->transform()->SetPosition(view->GetRandomPositionInScreen());
                if (auto* taskStar = star->GetComponent<UI::TaskFinishStar>()) taskStar->PlayAppearEffect();
                pendingStar = star->transform();
            }
        }
    }
    // The steps below run later, when the view may be gone; the callbacks hold this reference and
    // test it before touching the view.
    engine::Ref<UI::LessonTaskUI> viewRef = view;
    view->Setup(pendingStar.get(), total, finished);
    view->ToggleMask(true, [viewRef, lessonId, type, current, total, finished, callback] {
        if (!viewRef) return;
        viewRef->Show(pendingStar.get(), [viewRef, lessonId, type, current, total, finished, callback](engine::Transform* star) {
            if (!viewRef) return;
            // Must come before HasNextTask, which finds its place in the chain only through a
            // finished current task.
            SetTaskDone(lessonId, type);
            LessonTaskType next;
            if (HasNextTask(lessonId, current, next)) {
                if (star) tween::Scale(star, 0.0f, 0.3f);
                viewRef->ShowNextTaskBoard(
                    next, lessonId, total == finished + 2,
                    [viewRef, next, callback](bool accepted) {
                        const auto result = accepted ? LearningTaskResult::Continue : LearningTaskResult::Quit;
                        // The child has already answered, so the result is still delivered when
                        // there is no view left to fade.
                        if (!viewRef) {
                            if (callback) callback(result, next);
                            return;
                        }
                        viewRef->ToggleMask(false, [callback, result, next] {
                            if (callback) callback(result, next);
                        });
                    },
                    [viewRef] {
                        if (viewRef) OnTaskBoardShown.Invoke(viewRef->TaskBoard());
                    });
            } else {
                viewRef->PlayAllDoneAnimation([lessonId] {
                    Common::GeneralSoundPlayer::PlaySound(UI::LessonTaskUI::AllDoneVO);
                    QLAnalytics::LogTaskDayClear(lessonId);
                    Common::LoaderHelper::LoadScene(Common::SceneName::LessonSelect);
                });
            }
        });
    });
}

void LessonTask::Hide(std::function<void()> callback) {
    if (!ui) {
        if (callback) callback();
        return;
    }
    // A second reference, because the shared one is cleared below while the view may still be on
    // its way out. The object is destroyed once hiding ends, before the caller's callback runs.
    engine::Ref<UI::LessonTaskUI> view = ui;
    ui->Hide([view, callback = std::move(callback)] {
        if (view) engine::Destroy(view->gameObject());
        if (callback) callback();
    });
    // Cleared without waiting for the hiding to end, so a Show in the meantime builds a new view
    // instead of taking one about to be destroyed.
    ui = {};
}

void LessonTask::SetNewStar(engine::Transform* star) { pendingStar = star; }

engine::Transform* LessonTask::PendingStar() { return pendingStar.get(); }

UI::LessonTaskUI* LessonTask::GetUI() {
    if (ui) return ui.get();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(UIPath);
    engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
    auto* view = root ? root->GetComponent<UI::LessonTaskUI>() : nullptr;
    if (!view) {
        QLLogger::Log(ClassName, engine::Format("The celebration template {0} is missing.", UIPath), QLLogger::Type::Error);
        // The template may load yet lack the view component; its instance is removed so that
        // failed calls leave nothing in the scene.
        if (root) engine::Destroy(root);
        return nullptr;
    }
    ui = view;
    return view;
}

void LessonTask::ShowHubUI(int lessonId, std::function<void()> closeCallback) {
    UI::LessonTaskHubUI::Data data;
    // A snapshot: the board shows the states as they are now, and later completions do not reach
    // this copy.
    data.Tasks = GetTaskStateById(lessonId);
    data.LessonId = lessonId;
    Common::Popup::QLPopupManager::ShowPopup<UI::LessonTaskHubUI>(
        std::any(std::move(data)), std::function<void(bool)>([closeCallback = std::move(closeCallback)](bool) {
            if (closeCallback) closeCallback();
        }),
        80);
}

void LessonTask::HideHubUI(std::function<void()> finishCallback) {
    Common::Popup::QLPopupManager::HidePopup<UI::LessonTaskHubUI>(std::move(finishCallback));
}

}  // namespace TB::QL::LearningTask
