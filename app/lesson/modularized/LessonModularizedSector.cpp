/*
 * Runs a modularized lesson as a single sector, with an optional review ahead of the main flow.
 * PreInitialize decides whether a review is due and keeps the answer in _needReview, which
 * DoInstantiate, StartSector and Clear all follow. Loading and initialising are routines that wait
 * on the flow controller's tasks. StartSector wraps the main flow's start in a callable that runs
 * either at once or when the review ends.
 */
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/modularized/LessonModularizedSector.h"

#include <stdexcept>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonTaskTypes.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"
#include "app/lesson/modularized/ModularizedReview.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson::Modularized {

namespace {

// A routine's wait on a task: the task's failure becomes the routine's.
engine::Routine Await(engine::Task<void> task) {
    // Waiting alone does not raise the task's failure, so it has to be checked and rethrown
    // afterwards.
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(task);
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
}

}  // namespace

// _lessonId must be set before NeedReview() is called, because that overload reads it. Without a
// review component _needReview stays false, so later steps can use review without another null
// test.
void LessonModularizedSector::PreInitialize(const SectorRunData& runData) {
    _sectorData = runData;
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(runData.LessonType, runData.LessonIndex, record);
    _lessonId = record.ID;
    if (flowController) flowController->DoPreInitialize(_lessonId, runData.Utils.get());
    _needReview = review && NeedReview();
    if (_needReview) review->utilsHolder = utilsHolder;
}

// The checks run in order and the first that applies decides. For lesson 12, a practice or
// challenge lesson 11 gives false without asking the task manager; if lesson 11 has no record or
// is of another type, an unfinished review task of lesson 12 decides.
bool LessonModularizedSector::NeedReview(int lessonId) {
    if (DataManagement::RuntimeDataManager::EditorDirectRunMode) return true;
    LessonConfigs before;
    if (LessonConfigsContainer::GetLessonConfigs(lessonId - 1, before) &&
        Lesson::IsPracticeOrChallengeLesson(before.MyLessonInfo.MyLessonType))
        return false;
    return LearningTask::LearningTaskManager::HasUnfinishedTask(LearningTask::LearningTaskType::LessonReview, lessonId);
}

engine::Routine LessonModularizedSector::DoInstantiate() {
    if (!flowController) throw std::runtime_error("the modularized sector has no flow controller");
    if (_needReview) {
        // A review that cannot be loaded is left out (its failure is logged); the lesson goes on.
        engine::Task<void> loading = review->Load(_lessonId);
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(loading);
        if (loading.IsFaulted()) {
            // Cleared right here because the sector's own Clear skips the review once _needReview
            // is false.
            review->Clear();
            _needReview = false;
            LessonActivityLog::Log("ModularizedReview", "the review is left out");
        }
    }
    co_await Await(flowController->InstantiateMainFlow(0));
}

// Relies on DoInstantiate having thrown when flowController is null, as it is used here untested.
// The sound manager is initialised before the general player is added.
engine::Routine LessonModularizedSector::Initialize() {
    if (LessonUtils* utils = _sectorData.Utils.get()) {
        utils->TobriksInLessonSector.clear();
        utils->NubosInLessonSector.clear();
        LessonModularizedFlow::HideMascots(utils);
        if (activitySoundManager) activitySoundManager->Initialize();
        if (utils->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
    } else if (activitySoundManager) {
        activitySoundManager->Initialize();
    }
    co_await Await(flowController->InitializeMainFlow());
}

void LessonModularizedSector::StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) {
    // The callable may run long after this method returns, so it holds an engine reference and
    // does nothing if the sector is gone by then. It moves the two callbacks out when it runs,
    // which makes it good for one call only.
    engine::Ref<LessonModularizedSector> self(this);
    auto startMainFlow = [self, finished = std::move(finished), characterFinished = std::move(characterFinished)]() mutable {
        if (!self || !self->flowController) return;
        if (auto* main = self->flowController->mainFlow) main->Toggle(true);
        self->flowController->StartMainFlow(std::move(finished), std::move(characterFinished));
    };
    if (_needReview) {
        // The board waits out of sight while the review has the screen.
        if (auto* main = flowController->mainFlow) main->Toggle(false);
        review->StartReview(std::move(startMainFlow));
    } else {
        startMainFlow();
    }
}

void LessonModularizedSector::Clear() {
    if (_needReview && review) review->Clear();
    if (flowController) flowController->ClearMainFlow();
}

void LessonModularizedSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (flowController) {
        flowController->GetCurrentActivityInfo(activityId, activityType, characterId);
    } else {
        activityId = activityType = "no activity manager";
        characterId = -1;
    }
}

}  // namespace TB::QL::Lesson::Modularized
