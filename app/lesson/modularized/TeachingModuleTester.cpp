/*
 * Runs a single teaching template found in the scene as if it were a lesson sector. DoInstantiate
 * loads the lesson configuration; Initialize then derives the character from the module's object
 * name, has the module copied, merges the sounds and hands the character to setups and activities.
 * The order matters, since the configuration decides whether the name is looked up as a radical.
 * Missing parts are mostly skipped, so a partly equipped scene can still be tried.
 */
#include "app/lesson/modularized/TeachingModuleTester.h"

#include <algorithm>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/IActivity.h"
#include "app/data/CharacterDictionary.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/modularized/ComprehensiveModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlow.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/lesson/modularized/TeachingModule.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Modularized {

namespace {

constexpr int StandardPoolSize = 5;

// Radicals are listed only in comprehensive configurations, so with another kind of configuration
// the text counts as an ordinary character.
bool IsRadicalOf(const LessonModularizedConfigs& configs, const std::string& text) {
    const auto* comprehensive = dynamic_cast<const ComprehensiveModularizedConfigs*>(&configs);
    if (!comprehensive) return false;
    return std::any_of(comprehensive->RadicalExcelData.begin(), comprehensive->RadicalExcelData.end(),
                       [&](const RadicalModularizedExcelData& row) { return row.RadicalName == text; });
}

}  // namespace

// Returns what stands between the first underscore and the second, or the end of the name. For
// "Module_ab_2" the underscores are at 6 and 9, so two bytes from 7 give "ab". Positions are
// bytes, which is harmless for UTF-8 text because an underscore byte never occurs inside a longer
// character.
std::string TeachingModuleTester::CharacterOfModuleName(const std::string& name) {
    const auto first = name.find('_');
    if (first == std::string::npos) return {};
    const auto second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

engine::Routine TeachingModuleTester::DoInstantiate() {
    auto loading = ModularizedContentLoader::Load<LessonModularizedConfigs>(
        LessonAssetsPathUtil::GetLessonConfigPath(_sectorData.LessonType, _sectorData.LessonIndex));
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(loading);
    if (loading.IsFaulted()) std::rethrow_exception(loading.Exception());
    _configs = loading.Result();
}

engine::Routine TeachingModuleTester::Initialize() {
    LessonUtils* utils = _sectorData.Utils.get();
    // The search includes inactive objects, so a template that is switched off in the scene is
    // found too.
    auto* found = engine::GameObject::FindObjectOfType<TeachingModule>(true);
    if (!found) {
        engine::Debug::LogError("Cannot find TeachingModule in scene!");
        // Ends the routine normally rather than with an error; nothing below is set up and the
        // character id stays as it was.
        co_return;
    }
    const std::string text = CharacterOfModuleName(found->gameObject()->name());
    const bool isRadical = _configs && IsRadicalOf(*_configs, text);
    const Character* character = text.empty() ? nullptr : CharacterDictionary::FindCharacter(text, isRadical);
    if (!character)
        engine::Debug::LogError("TeachingModuleTester: the module \"" + found->gameObject()->name() + "\" names no character of the dictionary");
    // An unknown character doesn't stop the setup: sounds and activities are still prepared, and
    // only the steps that need a character are left out further down.
    _characterId = character ? character->ID : -1;

    if (_soundList && _configs) {
        // The configuration's lists replace what the tester's own list held.
        _soundList->sounds.clear();
        for (const auto& path : _configs->soundList) {
            auto* loaded = TBCommon::SoundList::CreateFrom(_soundList->transform(), path);
            _soundList->sounds.insert(_soundList->sounds.end(), loaded->sounds.begin(), loaded->sounds.end());
            // The loaded list serves only as a carrier. Once its sounds are copied over, its
            // object is removed at once, so no spare lists remain under the tester's own.
            engine::DestroyImmediate(loaded->gameObject());
        }
        // Initialized only after the merge, so that it works on the complete set of sounds.
        _soundList->Initialize(StandardPoolSize);
    }
    if (_modularizedTeaching) {
        _modularizedTeaching->Setup(*found);
        // The scene's own copy stays out of the way: only the sector's copy plays.
        found->gameObject()->SetActive(false);
    }
    // Comes after the teaching setup, because activities brought in by the copied module don't
    // exist before it.
    if (_activityManager) _activityManager->FindActivities();
    if (_utilsHolder) _utilsHolder->SetUtils(utils);
    if (utils) {
        LessonModularizedFlow::HideMascots(utils);
        utils->TobriksInLessonSector.clear();
        utils->NubosInLessonSector.clear();
    }
    if (_activityManager) co_await _activityManager->InitializeActivities(-1);

    if (_soundManager) _soundManager->Initialize();
    if (utils && utils->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
    // The player is looked for on the list's object and its parents, since the tester holds no
    // field for it.
    if (auto* player = _soundList ? _soundList->GetComponentInParent<TBCommon::SoundPlayer>(true) : nullptr)
        Core::ActivitySoundManager::AddSoundPlayer(player);
    // From here on the character is known to exist, so the code below uses it without further
    // checks.
    if (!character) co_return;
    if (_activityManager)
        for (auto* setup : _activityManager->GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(character->ID);
    // The copied module is searched, not the scene's original, which has been switched off by now.
    if (TeachingModule* copy = _modularizedTeaching ? _modularizedTeaching->Module() : nullptr)
        for (auto* setup : copy->GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(character->ID);
    if (_activityManager)
        for (auto* activity : _activityManager->ActivityList()) {
            // Only activities that implement ICharacterActivity take a character and the
            // utilities; the others are passed over.
            auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity);
            if (!characterActivity) continue;
            characterActivity->SetCharacter(*character);
            characterActivity->SetUtils(_utilsHolder);
        }
}

void TeachingModuleTester::StartSector(FinishCallback /*finished*/, CharacterFinishCallback /*characterFinished*/) {
    // A try-out runs until it is closed.
    if (_activityManager) _activityManager->BeginActivity(nullptr, nullptr);
}

// The running activity is stopped before the teaching copy is cleared, and the configuration goes
// last. Emptying the reference keeps a second call, such as the one from OnDestroy, from releasing
// it twice.
void TeachingModuleTester::Clear() {
    if (_activityManager) _activityManager->StopActivity();
    if (_modularizedTeaching) _modularizedTeaching->Clear();
    if (_configs) {
        ModularizedContentLoader::Release(_configs.get());
        _configs = {};
    }
}

void TeachingModuleTester::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    // Set before the early return, so the caller gets the character id even without an activity
    // manager.
    characterId = _characterId;
    if (!_activityManager) {
        activityId = activityType = "no activity manager";
        return;
    }
    activityId = "teachingModule-" + _activityManager->GetCurrentActivityID();
    activityType = _activityManager->GetCurrentActivityType();
}

}  // namespace TB::QL::Lesson::Modularized
