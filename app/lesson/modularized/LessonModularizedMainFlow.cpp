/*
 * Sets up the board of a modularized lesson from one configuration asset and runs it through
 * activityManager. LoadConfigs hands module types, texts and pictures to the modules,
 * LoadActivities then collects the activities, and Initialize prepares them and starts listening
 * to the board. A chosen character pauses the board and is passed on through OnFlowPaused, and
 * ResumeFlow lets the board go on. The configuration stays cached until Clear releases it.
 */
#include "app/activities/IActivity.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/modularized/LessonModularizedMainFlow.h"

#include <exception>

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/LoadAnimalAsyncHelper.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/modularized/ComprehensiveModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/ModularizedChoosePath.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/lesson/modularized/ModularizedEnding.h"
#include "app/lesson/modularized/ModularizedIntro.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr int StandardPoolSize = 5;


}  // namespace

LessonModularizedMainFlow::LessonModularizedMainFlow() : _loadAnimalAsyncHelper(std::make_unique<LoadAnimalAsyncHelper>()) {}
// Defined here, where LoadAnimalAsyncHelper is a complete type: the header only forward-declares
// it, and unique_ptr needs the full type to delete it.
LessonModularizedMainFlow::~LessonModularizedMainFlow() = default;

// Fills only the pointers that are still null, so a module assigned beforehand is kept. A module
// that is not found stays null, which is why LoadConfigs tests each one before its Setup.
void LessonModularizedMainFlow::FindModules() {
    if (!intro) intro = GetComponentInChildren<ModularizedIntro>(true);
    if (!choosePath) choosePath = GetComponentInChildren<ModularizedChoosePath>(true);
    if (!ending) ending = GetComponentInChildren<ModularizedEnding>(true);
}

// characterId matters only to a comprehensive lesson, where it selects the rows of one radical;
// other types use the rows of the whole lesson. An exception from the try block is logged with the
// lesson type and index, then rethrown unchanged to the awaiting caller.
engine::Task<void> LessonModularizedMainFlow::LoadConfigs(LessonType type, int lessonIndex, int characterId) {
    LessonConfigs record;
    LessonConfigsContainer::GetLessonConfigs(type, lessonIndex, record);
    const std::vector<int> characterIds(record.MyLessonInfo.CharacterIDArray.begin(), record.MyLessonInfo.CharacterIDArray.end());
    FindModules();
    moduleList = {intro, choosePath, ending};
    std::exception_ptr failure;
    try {
        auto* configs = co_await ModularizedContentLoader::Load<LessonModularizedConfigs>(
            LessonAssetsPathUtil::GetLessonConfigPath(type, lessonIndex));
        // Cached before the steps below can throw, so Clear can still release the asset after a
        // failed setup.
        _cachedMainFlowConfigs = configs;
        std::vector<std::string> texts;
        std::vector<engine::AssetRef> pictures;
        if (type == LessonType::ComprehensiveModularized) {
            auto* comprehensive = dynamic_cast<ComprehensiveModularizedConfigs*>(configs);
            if (!comprehensive) {
                engine::Debug::LogError("lesson config type does not compare!");
                throw std::runtime_error("lesson config type does not compare!");
            }
            // If the lookup leaves radical null, every entry is skipped and the board is set up
            // with empty lists. Otherwise the first entry of that name wins: when entries 2 and 4
            // both match, entry 2 is copied and the break keeps entry 4 from being looked at.
            const Character* radical = nullptr;
            CharacterDictionary::GetCharacter(characterId, radical);
            for (const auto& entry : comprehensive->RadicalSubCharacterData) {
                if (!radical || entry.RadicalName != radical->CharacterName) continue;
                for (const auto& row : entry.CharacterExcelData) texts.push_back(row.characterName);
                pictures = entry.CharacterChooseAssets;
                break;
            }
        } else {
            for (const auto& row : configs->excelData) texts.push_back(row.characterName);
            pictures = configs->chooseCharacterAssets;
        }
        if (intro) intro->Setup(configs->introType, characterIds);
        if (choosePath) choosePath->Setup(record.ID, configs->chooseCharacterType, texts, pictures);
        if (ending) ending->Setup(configs->endingType, characterIds);
        if (sectorSoundPlayer) {
            // The player takes the lists below it when it initialises: its own first, then the lesson's.
            for (const auto& list : configs->soundList) TBCommon::SoundList::CreateFrom(sectorSoundPlayer->transform(), list);
            sectorSoundPlayer->Initialize();
            for (auto* list : sectorSoundPlayer->GetComponentsInChildren<TBCommon::SoundList>(true)) list->Initialize(StandardPoolSize);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        engine::Debug::LogError("LessonModularizedMainFlow: the configuration of " + std::string(ToString(type)) + " " +
                                std::to_string(lessonIndex) + " failed to load: " + engine::Debug::Describe(failure));
        std::rethrow_exception(failure);
    }
}

// The base load is awaited first, so that FindActivities searches the hierarchy as that load left
// it.
engine::Task<void> LessonModularizedMainFlow::LoadActivities() {
    co_await LessonModularizedFlow::LoadActivities();
    if (activityManager) activityManager->FindActivities();
    co_await _loadAnimalAsyncHelper->LoadAnimalsAsync(gameObject());
}

// Activities receive their utils before InitializeActivities runs, so they already hold them while
// initialising. The board's event is bound last, after that wait, so a choice is not passed on too
// early. The -1 is also what MyCharacterID returns for this flow.
engine::Task<void> LessonModularizedMainFlow::Initialize(LessonUtilsHolder* utilsHolder) {
    HideMascots(utilsHolder ? utilsHolder->Utils() : nullptr);
    if (sectorSoundPlayer) Core::ActivitySoundManager::AddSoundPlayer(sectorSoundPlayer);
    if (activityManager) {
        for (auto* activity : activityManager->ActivityList())
            if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) characterActivity->SetUtils(utilsHolder);
        co_await ::Utils::CoroutineTaskHelper::StartCoroutineAsync(this, activityManager->InitializeActivities(-1));
    }
    if (choosePath)
        choosePath->OnCharacterChosen.Add(engine::Bind(this, &LessonModularizedMainFlow::HandleOnCharacterChosen));
}

// Pausing comes first, so the board is already told to stop when a listener reacts. Listeners
// receive the character's text, not its id.
void LessonModularizedMainFlow::HandleOnCharacterChosen(std::string character) {
    if (choosePath) choosePath->Pause();
    OnFlowPaused.Invoke(character);
}

void LessonModularizedMainFlow::Toggle(bool enable) { gameObject()->SetActive(enable); }

// Without a manager the callback runs at once, so the caller is not left waiting for an end that
// cannot come. The character callback is ignored here; the sub-flow is what reports a finished
// character.
void LessonModularizedMainFlow::StartFlow(Callback callback, CharacterCallback /*mainActivityFinishCallback*/) {
    if (!activityManager) {
        engine::Debug::LogError("LessonModularizedMainFlow has no activity manager to start");
        if (callback) callback();
        return;
    }
    activityManager->BeginActivity(std::move(callback), nullptr);
}

void LessonModularizedMainFlow::ResumeFlow() {
    if (choosePath) choosePath->Resume();
}

void LessonModularizedMainFlow::TrySkip() {
    if (activityManager) activityManager->StopActivity();
}

// Resetting the reference makes a second Clear skip the release. The animals are unloaded even
// when no configuration was cached.
void LessonModularizedMainFlow::Clear() {
    LessonModularizedFlow::Clear();
    if (_cachedMainFlowConfigs) ModularizedContentLoader::Release(_cachedMainFlowConfigs.get());
    _cachedMainFlowConfigs = {};
    _loadAnimalAsyncHelper->UnloadAnimals();
}

}  // namespace TB::QL::Lesson::Modularized
