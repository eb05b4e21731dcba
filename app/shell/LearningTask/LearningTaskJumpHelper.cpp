/*
 * Turns a learning task and a lesson into runtime state, a hint voice and a scene load. JumpToTask
 * switches on the type to set the current lesson and mini-game context and to fill a Load; the
 * main lesson and the free mini-game go through GameJumpHelper instead. LoadTarget waits for the
 * voice, prepares the packages, then loads the scene or reports false. A practice that is not open
 * reaches it only through the parents' lock.
 */
#include "app/shell/LearningTask/LearningTaskJumpHelper.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/DownloadContents/RemotePackageHelper.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "engine/core/Routine.h"

namespace TB::QL::LearningTask {
namespace {

using Common::GeneralSoundPlayer;
using Common::SceneName;
using DataManagement::RuntimeDataManager;

constexpr const char* ReadingBlockVoice = "QL_VO_ReadingBlock_Popup";

void SetPractice(int lessonId) {
    RuntimeDataManager::SetCurrentLessonID(lessonId);
    RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Practise;
}

}  // namespace

// Static and with its arguments by value, so the coroutine keeps what it needs across its waits
// even when the helper that started it is gone.
engine::Task<void> LearningTaskJumpHelper::LoadTarget(Load load, std::shared_ptr<std::function<void(bool)>> jumpResult) {
    const float wait = GeneralSoundPlayer::GetSoundDuration(load.hintVoice);
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    auto preparing = RemoteContentsManager::PrepareContents(load.packages, load.accessPoint);
    const AssetLoadingResult result = co_await preparing;
    // A popup on screen once the packages are prepared counts as a failure, as does a preparation
    // done in the background: no scene is loaded and the callback hears false.
    if (result.Succeedded && !result.DoneInBackground && !Core::OverlayPopupManager::Instance().PopupInScreen()) {
        Common::LoaderHelper::LoadScene(load.target, LoadDelay);
    } else if (jumpResult && *jumpResult) {
        (*jumpResult)(false);
    }
}

void LearningTaskJumpHelper::JumpToTask(LearningTaskType type, int lessonId, std::function<void(bool)> jumpResult) {
    *_jumpResult = std::move(jumpResult);
    QLAnalytics::LogTaskTapJumpTo(ToString(type));
    Load load;
    RuntimeDataManager::SetCurrentLessonID(lessonId);
    // Cleared by the cases that leave the loading to GameJumpHelper or to the parents' lock, so
    // that no second load starts at the end.
    bool loadNow = true;

    switch (type) {
        case LearningTaskType::LessonReview: {
            LessonPhase phase = LessonPhase::Phase1;
            // The phase is that of the progress lesson, not of `lessonId`. A failed lookup gives
            // 0, which shares the review mini-game with 1, while 2 leads to the lesson selection.
            const int phaseNumber = LessonConfigsContainer::GetLessonPhase(RuntimeDataManager::ProgressLessonID(), phase)
                                        ? static_cast<int>(phase)
                                        : 0;
            QLAnalytics::LogLessonEnter(QLAnalytics::GetGameState(), "TaskJump");
            if (phaseNumber == 0 || phaseNumber == 1) {
                RuntimeDataManager::CurrentMiniGameContext = MiniGameContext::Review;
                load.target = SceneName::MiniGame;
            } else if (phaseNumber == 2) {
                load.target = SceneName::LessonSelect;
            }
            break;
        }
        case LearningTaskType::MainLesson:
            Common::GameJumpHelper::JumpToLesson(lessonId, -1, {}, {});
            loadNow = false;
            break;
        case LearningTaskType::PracticeAfterLesson:
            QLAnalytics::LogLessonEnter(QLAnalytics::GetGameState(), "TaskJump");
            load.hintVoice = "Task05";
            load.packages = Common::RemotePackageHelper::GetPractiseRequiredPackages();
            load.accessPoint = "LessonPractise_DailyTask";
            if (LessonTask::IsTaskOpen(lessonId, LessonTaskType::Practice)) {
                SetPractice(lessonId);
                load.target = SceneName::MiniGame;
            } else {
                // A practice not yet open is a grown-up's decision.
                loadNow = false;
                GeneralSoundPlayer::PlaySoundNoOverlap(ReadingBlockVoice);
                load.target = SceneName::MiniGame;
                // The callback has its own copy of the load, as the local one ends with this call,
                // and captures the shared result instead of this object, which may be gone when
                // the lock answers.
                QLParentsLock::Show(
                    [load, lessonId, jumpResult = _jumpResult](bool passed) {
                        GeneralSoundPlayer::StopSound(ReadingBlockVoice);
                        if (!passed) return;
                        SetPractice(lessonId);
                        LoadTarget(load, jumpResult);
                    },
                    QLParentsLockAccessPoint::PracticeTaskBlock);
            }
            break;
        case LearningTaskType::FreeMiniGame:
            Common::GameJumpHelper::JumpToMiniGameSelect("TaskJump", LoadDelay, [jumpResult = _jumpResult] {
                if (*jumpResult) (*jumpResult)(false);
            });
            load.hintVoice = "Task07";
            loadNow = false;
            break;
        case LearningTaskType::GradeRead:
            QLLogger::Log(ClassName, "No grade book now!", QLLogger::Type::Error);
            break;
        case LearningTaskType::Challenge:
            // Replaces the lesson set above with the one before it: the challenge of lesson 9
            // opens the lesson scene with lesson 8 current.
            RuntimeDataManager::SetCurrentLessonID(lessonId - 1);
            load.target = SceneName::Lesson;
            QLAnalytics::LogLessonEnter(QLAnalytics::GetGameState(), "TaskJump");
            load.hintVoice = "Task05";
            break;
        default: break;
    }

    // The voice has to start before LoadTarget, which waits for its length so that the scene
    // change does not cut it off.
    GeneralSoundPlayer::PlaySound(load.hintVoice);
    if (loadNow) LoadTarget(std::move(load), _jumpResult);
}

}  // namespace TB::QL::LearningTask
