/*
 * Loads a lesson's review and runs it, in two calls: first Load, then StartReview. Load turns the
 * review rows into _configs, instantiates the review content under this object and lets it load
 * itself; StartReview prepares the manager's activities and begins them. When they end, DoFinish
 * records the review as done, shows the learning task and at last hides this object and calls the
 * callback. _reviewCache holds the instantiated content until Clear releases it.
 */
#include "app/activities/IActivity.h"
#include "app/lesson/modularized/ModularizedReview.h"

#include <exception>
#include <stdexcept>

#include "app/activities/ActivityManager.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/LessonProgressData.h"
#include "app/data/LessonTaskTypes.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/LessonModularizedReviewDataHolder.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/lesson/modularized/ReviewBase.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

using Core::DownloadContents::RemoteContentsManager;

engine::Task<void> ModularizedReview::Load(int lessonId) {
    _lessonId = lessonId;
    // Kept until after the try block, so that success and failure share the holder's release
    // before the exception goes on to the awaiting caller.
    std::exception_ptr failure;
    LessonModularizedReviewDataHolder* holder = nullptr;
    try {
        LessonConfigs record;
        if (!LessonConfigsContainer::GetLessonConfigs(lessonId, record))
            throw std::runtime_error("no lesson " + std::to_string(lessonId) + " in the catalogue");
        holder = co_await ModularizedContentLoader::Load<LessonModularizedReviewDataHolder>(
            LessonAssetsPathUtil::GetReviewConfigPath(record.MyLessonInfo.MyLessonType, record.MyLessonInfo.LessonIndex));
        // Filled aside and moved into _configs only once every row is accepted. emplace reports
        // false for an id already present, so rows (12, a) and (12, b) fail the load instead of
        // silently dropping b.
        std::map<int, std::string> configs;
        for (const auto& row : holder->data)
            if (!configs.emplace(row.characterId, row.word).second)
                throw std::runtime_error("the character " + std::to_string(row.characterId) + " is reviewed twice");
        // The rows are copied by now. Nulling the pointer keeps the release after the catch from
        // running a second time; if the loop above throws, the pointer is still set and the holder
        // is released there.
        ModularizedContentLoader::Release(holder);
        holder = nullptr;
        _configs = std::move(configs);
        const std::string address = engine::Format(AddressFormat, ToString(_type));
        engine::GameObject* made = co_await RemoteContentsManager::InstantiateContentsAsync(address, transform());
        ReviewBase* review = made ? made->GetComponent<ReviewBase>() : nullptr;
        if (!review) {
            // Content without a ReviewBase never reaches _reviewCache, where Clear would find it,
            // so it is released here.
            if (made) RemoteContentsManager::ReleaseContent(made);
            throw std::runtime_error("the review " + address + " could not be loaded");
        }
        // Stored before the review's own Load, so that if that fails, Clear below can still
        // release the content.
        _reviewCache = review;
        review->SetConfigs(record.Chapter, _configs);
        co_await review->Load();
    } catch (...) {
        failure = std::current_exception();
    }
    if (holder) ModularizedContentLoader::Release(holder);
    if (failure) {
        Clear();
        engine::Debug::LogError("ModularizedReview: the review of lesson " + std::to_string(lessonId) + " failed to load: " + engine::Debug::Describe(failure));
        std::rethrow_exception(failure);
    }
    LessonActivityLog::Log("ModularizedReview", "review of " + std::to_string(_configs.size()) + " characters loaded");
}

engine::Task<void> ModularizedReview::StartReview(Callback callback) {
    _finishCallback = std::move(callback);
    ToggleVisual(true);
    // With no manager there is nothing to run, and the review counts as finished at once.
    if (!activityManager) {
        DoFinish();
        co_return;
    }
    activityManager->FindActivities();
    for (auto* activity : activityManager->ActivityList())
        if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) characterActivity->SetUtils(utilsHolder);
    co_await ::Utils::CoroutineTaskHelper::StartCoroutineAsync(this, activityManager->InitializeActivities(-1));
    SkipCharacterController::Instance()->HandleModularizedReviewStart(activityManager);
    LessonActivityLog::Log("ModularizedReview", "review started");
    // The activities can outlast this object; the finish then does nothing.
    engine::Ref<ModularizedReview> self(this);
    activityManager->BeginActivity([self] {
        if (self) self->DoFinish();
    }, nullptr);
}

void ModularizedReview::DoFinish() {
    SkipCharacterController::Instance()->HandleModularizedReviewFinish();
    LessonActivityLog::Log("ModularizedReview", "review finished");
    engine::Ref<ModularizedReview> self(this);
    auto finish = [self] {
        if (!self) return;
        self->ToggleVisual(false);
        // Moved out and emptied before the call, so a callback that starts the review again
        // doesn't have its new callback wiped here.
        if (auto callback = std::move(self->_finishCallback)) {
            self->_finishCallback = nullptr;
            callback();
        }
    };
    // A direct run in the editor finishes at once, with no progress recorded and no learning task
    // shown.
    if (DataManagement::RuntimeDataManager::EditorDirectRunMode) {
        finish();
        return;
    }
    if (auto* lessons = DataManagement::RuntimeDataManager::LessonsData())
        lessons->UpdateLessonState(_lessonId, DataManagement::LessonData::Type::Review, true);
    LearningTask::LearningTaskManager::Show(_lessonId, LearningTask::LearningTaskType::LessonReview, [finish](auto, auto) {
        LearningTask::LearningTaskManager::Hide(finish);
    }, false, false);
}

void ModularizedReview::ToggleVisual(bool on) { gameObject()->SetActive(on); }

// Does nothing without a cached review, so it can be called repeatedly. The review clears itself
// while its object still exists, then the content is released.
void ModularizedReview::Clear() {
    if (!_reviewCache) return;
    _reviewCache->Clear();
    RemoteContentsManager::ReleaseContent(_reviewCache->gameObject());
    _reviewCache = {};
}

}  // namespace TB::QL::Lesson::Modularized
