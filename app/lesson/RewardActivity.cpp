/*
 * Decides once, at initialization, whether this reward may give a star, then releases the balloons
 * and finishes when the controller calls back. A click-over event from the controller creates the
 * star at the reported position and passes it to the lesson task.
 */
#include "app/lesson/RewardActivity.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/core/MiniGameType.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/RewardStarController.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/Loader.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

bool RewardActivity::DecideShouldShowStar() {
    const std::string& scene = Core::Loader::LastLoadedScene();
    if (scene == "Book") return false;
    // In the lesson scene the flag alone decides, and no Lesson instance means no star.
    if (scene == "Lesson") {
        Lesson* lesson = Lesson::Instance();
        return lesson && lesson->ShouldShowTaskStar;
    }
    using DataManagement::RuntimeDataManager;
    if (RuntimeDataManager::CurrentMiniGameContext != MiniGameContext::Practise) return false;
    return LearningTask::LessonTask::ShouldShowLessonTask(RuntimeDataManager::CurrentLessonID(), LearningTask::LessonTaskType::Practice);
}

void RewardActivity::Initialize() {
    CharacterActivity::Initialize();
    _shouldShowStar = DecideShouldShowStar();
}

void RewardActivity::DoStart() {
    CharacterActivity::DoStart();
    Common::GeneralSoundPlayer::PlaySound(EnterSound);
    if (!balloonController) {
        // Nothing to fly: the reward is over at once rather than holding the sector.
        engine::Debug::LogError("RewardActivity " + gameObject()->name() + ": no balloonController");
        DoFinish();
        return;
    }
    // The flag keeps a second start from adding the handler twice, and tells OnDestroy whether
    // there is one to remove.
    if (!_listening) {
        balloonController->AfterClickOverEvent.Add(engine::Bind(this, &RewardActivity::OnClickOver));
        _listening = true;
    }
    engine::Ref<RewardActivity> self(this);
    balloonController->ReleaseSmallBalloons(
        [self] {
            if (self) self->DoFinish();
        },
        _shouldShowStar);
    // Clearing the lesson's flag makes a later decision in the same lesson return false; this run
    // keeps its answer in _shouldShowStar.
    if (Lesson* lesson = Lesson::Instance()) lesson->ShouldShowTaskStar = false;
}

void RewardActivity::OnClickOver(engine::Vector3 position) {
    engine::Transform* star = RewardStarController::GenerateStar(position, transform());
    LearningTask::LessonTask::SetNewStar(star);
}

void RewardActivity::OnDestroy() {
    if (_listening && balloonController)
        balloonController->AfterClickOverEvent.Remove(engine::Bind(this, &RewardActivity::OnClickOver));
    CharacterActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson
