/*
 * Runs the part of a modularized lesson that teaches one character. LoadConfigs must come first:
 * it records the character id that Initialize and StartFlow use and feeds the modules from two
 * assets, the character's own and the lesson's. Initialize then gives the activities their
 * character and utils, and StartFlow hands control to activityManager. Clear stops sounds, resets
 * the shared lesson utilities and releases the character's asset.
 */
#include "app/activities/IActivity.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/modularized/LessonModularizedSubFlow.h"

#include <exception>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "app/lesson/modularized/LoadingScreenHelper.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/lesson/modularized/ModularizedMiniReading.h"
#include "app/lesson/modularized/ModularizedReadWrite.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

// Looks up only the modules not yet assigned; those not found stay null and are skipped during
// setup.
void LessonModularizedSubFlow::FindModules() {
    if (!interaction) interaction = GetComponentInChildren<ModularizedInteraction>(true);
    if (!teaching) teaching = GetComponentInChildren<ModularizedTeaching>(true);
    if (!readWrite) readWrite = GetComponentInChildren<ModularizedReadWrite>(true);
    if (!miniReading) miniReading = GetComponentInChildren<ModularizedMiniReading>(true);
}

engine::Task<void> LessonModularizedSubFlow::ShowLoadingScreen() {
    if (!loadingScreenHelper) co_return;
    auto shown = std::make_shared<bool>(false);
    loadingScreenHelper->ShowLogo(LoadingScreenHelper::Type::QuestTime, [shown] { *shown = true; });
    while (!*shown) co_await ::Utils::CoroutineTaskHelper::StartCoroutineAsync(this, engine::WaitForSeconds(0.025f));
}

// The character's asset is kept for the life of the flow, while the lesson's configuration is
// needed only during setup and released before returning. A failure is held until after that
// release, then logged and rethrown, so the caller learns of it without the configuration staying
// loaded.
engine::Task<void> LessonModularizedSubFlow::LoadConfigs(LessonType type, int lessonIndex, int characterId) {
    FindModules();
    moduleList.clear();
    moduleList = {interaction, teaching, readWrite, miniReading};
    std::exception_ptr failure;
    LessonModularizedConfigs* configs = nullptr;
    try {
        _myCharacterId = characterId;
        const Character* character = nullptr;
        if (!CharacterDictionary::GetCharacter(characterId, character))
            throw std::runtime_error("no character " + std::to_string(characterId) + " in the dictionary");
        const std::string text = character->CharacterName;
        auto* assets = co_await ModularizedContentLoader::Load<LessonModularizedAssetsDataHolder>(
            LessonAssetsPathUtil::GetCharacterConfigPath(type, lessonIndex, text));
        // Stored before the second load, so that Clear can release this asset even if the
        // configuration fails to load.
        _subFlowConfigsCache = assets;
        configs = co_await ModularizedContentLoader::Load<LessonModularizedConfigs>(LessonAssetsPathUtil::GetLessonConfigPath(type, lessonIndex));
        // The row index also selects the cover below. There is no break, so the last of several
        // matching rows wins: matches at 1 and 3 give 3. The check for a negative position must
        // come before the cast to size_t, which would turn -1 into a huge index.
        int position = -1;
        for (std::size_t i = 0; i < configs->excelData.size(); ++i)
            if (configs->excelData[i].characterName == text) position = static_cast<int>(i);
        if (position < 0) throw std::runtime_error("the configuration has no row of " + text);
        // A reference into configs, valid only until the release below; readWrite's setup is
        // awaited so that the configuration stays loaded while it works.
        const LessonModularizedExcelData& row = configs->excelData[static_cast<std::size_t>(position)];
        if (interaction) interaction->Setup(text, row.warmUpWord, assets->data.interactionData);
        if (teaching) teaching->Setup(assets->data.teachingModule);
        if (readWrite) co_await readWrite->Setup(characterId, row.hasConnect);
        if (miniReading) {
            const auto& covers = configs->chooseCharacterAssets;
            // The cover list may be shorter than the rows: position 2 with two covers gives an
            // empty AssetRef instead of reading past the end.
            const engine::AssetRef cover = static_cast<std::size_t>(position) < covers.size() ? covers[static_cast<std::size_t>(position)] : engine::AssetRef{};
            miniReading->Setup(*character, assets->data.sentenceAssetsDataArray, row._sentenceData, position, cover);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (configs) ModularizedContentLoader::Release(configs);
    if (failure) {
        engine::Debug::LogError("LessonModularizedSubFlow: the configuration of character " + std::to_string(characterId) +
                                " failed to load: " + engine::Debug::Describe(failure));
        std::rethrow_exception(failure);
    }
}

// The holder is stored before the early return, so Clear can reach the shared utilities even
// without an activity manager. Setup, character and utils are all handed over before
// InitializeActivities, which may depend on them. Activities that are not ICharacterActivity are
// passed over, and SetCharacter is skipped when the dictionary gives no character.
engine::Task<void> LessonModularizedSubFlow::Initialize(LessonUtilsHolder* utilsHolder) {
    _utilsHolder = utilsHolder;
    if (!activityManager) co_return;
    activityManager->FindActivities();
    for (auto* setup : GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(_myCharacterId);
    const Character* character = nullptr;
    CharacterDictionary::GetCharacter(_myCharacterId, character);
    for (auto* activity : activityManager->ActivityList()) {
        auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity);
        if (!characterActivity) continue;
        if (character) characterActivity->SetCharacter(*character);
        characterActivity->SetUtils(utilsHolder);
    }
    co_await ::Utils::CoroutineTaskHelper::StartCoroutineAsync(this, activityManager->InitializeActivities(_myCharacterId));
}

void LessonModularizedSubFlow::Toggle(bool enable) { gameObject()->SetActive(enable); }

void LessonModularizedSubFlow::StartFlow(Callback callback, CharacterCallback mainActivityFinishCallback) {
    if (!activityManager) {
        engine::Debug::LogError("LessonModularizedSubFlow has no activity manager to start");
        if (callback) callback();
        return;
    }
    // The id is copied so that the lambda does not need this flow to be alive when it runs. It
    // passes false for usedSkip.
    const int characterId = _myCharacterId;
    activityManager->BeginActivity(std::move(callback), [mainActivityFinishCallback = std::move(mainActivityFinishCallback), characterId] {
        if (mainActivityFinishCallback) mainActivityFinishCallback(characterId, false);
    });
}

void LessonModularizedSubFlow::TrySkip() {
    if (activityManager) activityManager->StopActivity();
}

// A null _utilsHolder skips the teaching board, camera, mask and mascots, but sounds are still
// stopped and a cached asset is still released. Emptying the cache reference afterwards keeps a
// repeated Clear from releasing the asset twice.
void LessonModularizedSubFlow::Clear() {
    LessonModularizedFlow::Clear();
    if (_utilsHolder) _utilsHolder->ResetTeachingBoardAssets();
    Core::ActivitySoundManager::StopAll();
    CharacterSoundPlayer::StopAllSounds();
    if (LessonUtils* utils = _utilsHolder ? _utilsHolder->Utils() : nullptr) {
        if (auto* board = utils->TeachingBoard()) board->SimpleHide();
        utils->MoveCamera(engine::Vector3{0, 0, 5}, 0.0f, {}, tween::Ease::InOutQuad);
        if (auto* mask = utils->Mask()) mask->Hide();
        LessonModularizedFlow::HideMascots(utils);
    }
    if (_subFlowConfigsCache) ModularizedContentLoader::Release(_subFlowConfigsCache.get());
    _subFlowConfigsCache = {};
}

}  // namespace TB::QL::Lesson::Modularized
