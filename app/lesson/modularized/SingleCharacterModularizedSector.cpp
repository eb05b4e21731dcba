/*
 * Prepares and runs the review of one character by awaiting a chain of loads: lesson
 * configuration, sounds, animals, then the sub flow's configs, activities and setup. Initialize
 * fills the state that StartSector and GetCurrentActivityInfo rely on, and Clear gives it back. A
 * failed step throws out of the routine, so the later ones don't run.
 */
#include "app/lesson/modularized/SingleCharacterModularizedSector.h"

#include <stdexcept>

#include "TBFramework/common/SoundList.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LoadAnimalAsyncHelper.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr int StandardPoolSize = 5;

// Takes the outcome of a task that a coroutine has already waited for. The waiting itself is done
// by the co_await before each call; here a stored exception is thrown again in the caller, and a
// result, if the task has one, is returned.
template <class T>
T Await(engine::Task<T>& task) {
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
    if constexpr (!std::is_void_v<T>) return task.Result();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LoadAnimalAsyncHelper, and unique_ptr needs the complete type to delete it.
SingleCharacterModularizedSector::SingleCharacterModularizedSector() : _loadAnimalHelper(std::make_unique<LoadAnimalAsyncHelper>()) {}
SingleCharacterModularizedSector::~SingleCharacterModularizedSector() = default;

engine::Routine SingleCharacterModularizedSector::DoInstantiate() { co_await engine::NextFrame(); }

engine::Routine SingleCharacterModularizedSector::Initialize() {
    using ::Utils::CoroutineTaskHelper;
    LessonUtils* utils = _sectorData.Utils.get();
    if (_utilsHolder) _utilsHolder->SetUtils(utils);
    if (utils) {
        utils->TobriksInLessonSector.clear();
        utils->NubosInLessonSector.clear();
        LessonModularizedFlow::HideMascots(utils);
    }
    if (_sectorData.CharacterArray.empty()) throw std::runtime_error("the review sector has no character");
    // Only the first character of the run data is reviewed; further entries are ignored.
    const int characterId = _sectorData.CharacterArray.front();
    LessonConfigs lesson;
    if (!LessonConfigsContainer::GetConfigsByCharacterId(characterId, lesson))
        throw std::runtime_error("no lesson teaches the character " + std::to_string(characterId));
    const LessonType type = lesson.MyLessonInfo.MyLessonType;
    const int index = lesson.MyLessonInfo.LessonIndex;

    auto loading = ModularizedContentLoader::Load<LessonModularizedConfigs>(LessonAssetsPathUtil::GetLessonConfigPath(type, index));
    co_await CoroutineTaskHelper::AsCoroutine(loading);
    _lessonData = Await(loading);

    if (_soundPlayer) {
        // The configured lists are created under the player's transform, so the search below
        // reaches them together with lists that were already there. They must therefore exist
        // before the player and the pools are initialized.
        for (const auto& list : _lessonData->soundList) TBCommon::SoundList::CreateFrom(_soundPlayer->transform(), list);
        _soundPlayer->Initialize();
        for (auto* list : _soundPlayer->GetComponentsInChildren<TBCommon::SoundList>(true)) list->Initialize(StandardPoolSize);
    }
    // The manager is initialized before the players are added to it: first the lesson's general
    // one, then this sector's own.
    if (_soundManager) _soundManager->Initialize();
    if (utils && utils->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
    if (_soundPlayer) Core::ActivitySoundManager::AddSoundPlayer(_soundPlayer);

    auto animals = _loadAnimalHelper->LoadAnimalsAsync(gameObject());
    co_await CoroutineTaskHelper::AsCoroutine(animals);
    Await(animals);

    if (!_subFlow) throw std::runtime_error("the review sector has no sub flow");
    // Each of the three sub flow steps is awaited and checked before the next begins, so
    // activities are not loaded after a failed configuration, nor initialized after a failed load.
    auto configs = _subFlow->LoadConfigs(type, index, characterId);
    co_await CoroutineTaskHelper::AsCoroutine(configs);
    Await(configs);
    auto activities = _subFlow->LoadActivities();
    co_await CoroutineTaskHelper::AsCoroutine(activities);
    Await(activities);
    auto initializing = _subFlow->Initialize(_utilsHolder);
    co_await CoroutineTaskHelper::AsCoroutine(initializing);
    Await(initializing);
}

// Without a sub flow the sector finishes at once, so that the caller isn't left waiting. The
// character callback is left unused and the flow receives none.
void SingleCharacterModularizedSector::StartSector(FinishCallback finished, CharacterFinishCallback /*characterFinished*/) {
    if (!_subFlow) {
        if (finished) finished();
        return;
    }
    _subFlow->StartFlow(std::move(finished), nullptr);
}

// The sub flow is cleared first, while the configuration and animals are still loaded. Each member
// is emptied after its release, which is what lets OnDestroy call this again.
void SingleCharacterModularizedSector::Clear() {
    if (_subFlow) {
        _subFlow->Clear();
        _subFlow = nullptr;
    }
    if (_lessonData) {
        ModularizedContentLoader::Release(_lessonData.get());
        _lessonData = {};
    }
    if (_loadAnimalHelper) {
        _loadAnimalHelper->UnloadAnimals();
        _loadAnimalHelper.reset();
    }
}

void SingleCharacterModularizedSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (!_subFlow) {
        activityId = activityType = "no activity manager";
        characterId = -1;
        return;
    }
    _subFlow->GetCurrentActivityInfo(activityId, activityType, characterId);
    // Marks the id as a review: character 12 with the activity "write" gives
    // "characterReview-12-write", and 0 stands in when there is no character.
    activityId = engine::Format("characterReview-{0}-{1}", _sectorData.CharacterArray.empty() ? 0 : _sectorData.CharacterArray.front(),
                                activityId);
}

}  // namespace TB::QL::Lesson::Modularized
