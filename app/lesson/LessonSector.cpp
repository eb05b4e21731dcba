/*
 * Runs one sector of a lesson, from loading its mascots to starting its activities. PreInitialize
 * stores the run data, DoInstantiate finds the activity manager and loads the mascots, Initialize
 * prepares scene, characters and activities, and StartSector sets the manager going; each step
 * relies on what the earlier ones stored. Clear gives the mascots back. Beside this path, the
 * sector can work out from its activities the state it leaves behind, and can find or replace the
 * last activity holder of a given kind.
 */
#include "app/lesson/LessonSector.h"

#include <cctype>
#include <exception>

#include "app/activities/ActivityLoader.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/activities/IActivity.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/LessonUtilsHolderBehaviour.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whether the holder's template activity passes the test: a copy is made to look at and
// destroyed at once (templates are builders, not inspectable data).
bool TemplatePasses(const Core::ActivityHolder& holder, ISkipSector::ActivityTypeTest isType) {
    // The cheap refusals come first, so no copy is made without a test, without a path or for a
    // source other than Resource.
    if (!isType || holder.activityPrefab.path.empty() || holder.activityPrefab.source != engine::AssetRef::Source::Resource)
        return false;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(holder.activityPrefab.path);
    if (!prefab) return false;
    engine::GameObject* copy = prefab->Instantiate();
    if (!copy) return false;
    // The test gets null when the copy holds no activity, so it has to cope with that. Its verdict
    // is taken before the copy is destroyed.
    const bool passes = isType(copy->GetComponentInChildren<Core::IActivity>(true));
    engine::DestroyImmediate(copy);
    return passes;
}

// A timeline event's part of the state: true for `on`, false for `off`, empty otherwise.
std::optional<bool> ShownBy(const std::string& param, const char* on, const char* off) {
    if (param == on) return true;
    if (param == off) return false;
    return std::nullopt;
}

// Called from the last event back to the first, so a field that already has a value came from a
// later event and must not be overwritten. For the mascots the test asks whether a value is
// present: a stored false counts as filled. With "JumpIn" followed by "JumpOut", the second is
// read first and gives false, and the first is then ignored.
void ReadEvent(const LessonUtilsHolderBehaviour& behaviour, SectorLastCommonState& state) {
    const std::string p = Lower(behaviour.param);
    switch (behaviour.eventType) {
        case Core::QLTimelineEvent::PlayTobrikAnimation:
            if (!state.TeachingTobrikShown) state.TeachingTobrikShown = ShownBy(p, "jumpin", "jumpout");
            break;
        case Core::QLTimelineEvent::PlayNuboAnimation:
            if (!state.TeachingNuboShown) state.TeachingNuboShown = ShownBy(p, "jumpin", "jumpout");
            break;
        case Core::QLTimelineEvent::MoveCamera:
            // Missing numbers count as 0: the two numbers 3 and 1.5 give (3, 1.5, 0). A parameter
            // without numbers still fills the field, with the origin.
            if (!state.CameraPosition) {
                const std::vector<float> numbers = RegularExpressionHelper::GetFloatArray(behaviour.param);
                engine::Vector3 position{0, 0, 0};
                if (numbers.size() > 0) position.x = numbers[0];
                if (numbers.size() > 1) position.y = numbers[1];
                if (numbers.size() > 2) position.z = numbers[2];
                state.CameraPosition = position;
            }
            break;
        case Core::QLTimelineEvent::MoveTeachingBoard:
            // Unlike the mascots' events, any text other than "show" counts as hidden here, so the
            // first board event met settles the field.
            if (!state.TeachingBoardShown) state.TeachingBoardShown = p == "show";
            break;
        case Core::QLTimelineEvent::ShowDarkMash:
            if (!state.DarkMaskShown) state.DarkMaskShown = p == "show";
            break;
        default: break;
    }
}

}  // namespace

// The helper is made with the sector, so DoInstantiate and Clear use it without a null test.
LessonSector::LessonSector() : _loadAnimalAsyncHelper(std::make_unique<LoadAnimalAsyncHelper>()) {}
LessonSector::~LessonSector() = default;

void LessonSector::PreInitialize(const SectorRunData& runData) { SectorData = runData; }

engine::Routine LessonSector::DoInstantiate() {
    // Reset at the start so that a new attempt does not inherit the failure of an earlier one.
    _instantiateFailed = false;
    activityManager = GetComponentInChildren<Core::ActivityManager>(true);
    FindActivities();
    engine::Task<LoadAnimalAsyncHelper::Data> load = _loadAnimalAsyncHelper->LoadAnimalsAsync(gameObject());
    while (!load.IsCompleted()) co_await engine::NextFrame();
    if (load.IsFaulted()) {
        // The lesson sees the error where it awaits this routine, rather than waiting for ever.
        _instantiateFailed = true;
        engine::Debug::LogError("LessonSector " + gameObject()->name() + ": its mascots failed to load");
        std::rethrow_exception(load.Exception());
    }
    // Reached only after a successful load; Initialize later hands both lists to the lesson
    // utilities.
    tobriks = load.Result().tobriks;
    nubos = load.Result().nubos;
}

// A coroutine whose order matters: characters are handed out before the manager initialises its
// activities, and sounds are set up after that. Without utilities the scene part is skipped and
// the rest still runs.
engine::Routine LessonSector::Initialize() {
    LessonUtils* utils = SectorData.Utils.get();
    _utilsHolder = GetComponentInChildren<LessonUtilsHolder>(true);
    if (_utilsHolder) _utilsHolder->SetUtils(utils);

    if (utils) {
        if (auto* loader = utils->BackgroundLoader())
            loader->SwitchToBackground(defaultBackground, Common::CameraTransitionType::None, false);
        if (auto* holder = dynamic_cast<TobrikHolder*>(utils->TobrikHolder()))
            holder->ChangeAnimalPosition(tobrikDefaultPosition, false, tween::Ease::InOutQuad);
        if (auto* holder = dynamic_cast<TobrikHolder*>(utils->NuboHolder()))
            holder->ChangeAnimalPosition(nuboDefaultPosition, false, tween::Ease::InOutQuad);
        utils->TobriksInLessonSector = tobriks;
        utils->NubosInLessonSector = nubos;
    }

    // Stays -1 for an empty list and for a group. With ids 5 and 8 the activities are initialised
    // with -1, while StartSector reports 5 through FirstCharacterId.
    int characterId = -1;
    const auto& ids = SectorData.CharacterArray;
    if (ids.size() == 1) {
        characterId = ids.front();
        for (auto* setup : GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(characterId);
        if (activityManager) SetupCharacterActivities(*activityManager, characterId, _utilsHolder);
    } else if (ids.size() > 1) {
        co_await SetupCharacterGroup(ids, _utilsHolder);
    } else {
        engine::Debug::Log("CharacterArray is empty");
    }

    // Comes before the manager check, so a review state is applied even in a sector that has no
    // manager.
    if (SectorData.ReviewCharacterIndex) DoCharacterReviewInitialize();

    if (!activityManager) {
        engine::Debug::LogError("LessonSector " + gameObject()->name() + " has no activity manager");
        co_return;
    }
    co_await activityManager->InitializeActivities(characterId);
    if (characterId == 5) {
        if (auto* hide = GetComponentInChildren<Core::HideSkipCharacterActivity>(true))
            hide->AddFinishEvent(Core::HideSkipCharacterActivity::FinishHandler(this, [] {
                return LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoardOnLessonOneFinish();
            }));
    }
    _activitySoundManager = GetComponentInChildren<Core::ActivitySoundManager>(true);
    if (_activitySoundManager) _activitySoundManager->Initialize();
    // The player is added through the class, not through the manager found above, so this also
    // happens when the sector has no sound manager.
    if (utils && utils->GeneralSoundPlayer()) Core::ActivitySoundManager::AddSoundPlayer(utils->GeneralSoundPlayer());
}

// An id missing from the dictionary is logged, and the activities keep whatever character they
// had; they still receive the utilities holder.
void LessonSector::SetupCharacterActivities(Core::ActivityManager& manager, int characterId, LessonUtilsHolder* utilsHolder) {
    const Character* character = nullptr;
    if (!CharacterDictionary::GetCharacter(characterId, character))
        engine::Debug::LogError("LessonSector: no character " + std::to_string(characterId) + " in the dictionary");
    for (auto* activity : manager.ActivityList()) {
        auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity);
        if (!characterActivity) continue;
        if (character) characterActivity->SetCharacter(*character);
        characterActivity->SetUtils(utilsHolder);
    }
}

// The ids are taken by value so that the coroutine owns its list. Unknown ids are left out without
// a message: three ids with one unknown give a group of two.
engine::Routine LessonSector::SetupCharacterGroup(std::vector<int32_t> ids, LessonUtilsHolder* utilsHolder) {
    std::vector<Character> characters;
    for (const int32_t id : ids) {
        const Character* character = nullptr;
        if (CharacterDictionary::GetCharacter(id, character)) characters.push_back(*character);
    }
    if (activityManager) {
        for (auto* activity : activityManager->ActivityList()) {
            if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) {
                characterActivity->SetCharacterGroup(characters);
                characterActivity->SetUtils(utilsHolder);
            }
        }
    }
    co_await engine::NextFrame();
}

void LessonSector::StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) {
    if (!activityManager) {
        engine::Debug::LogError("LessonSector " + gameObject()->name() + " has no activity manager to start");
        // Answering at once keeps the caller from waiting for a sector that cannot start. The
        // character callback is not called in this case.
        if (finished) finished();
        return;
    }
    const int characterId = FirstCharacterId();
    // The id is captured as it is at the start, so run data stored later does not change which
    // character is reported.
    activityManager->BeginActivity(std::move(finished), [characterFinished = std::move(characterFinished), characterId] {
        if (characterFinished) characterFinished(characterId, false);
    });
}

void LessonSector::Clear() { _loadAnimalAsyncHelper->UnloadAnimals(); }

void LessonSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (activityManager) {
        activityId = activityManager->GetCurrentActivityID();
        activityType = activityManager->GetCurrentActivityType();
    } else {
        activityId = activityType = "no activity manager";
    }
    characterId = FirstCharacterId();
}

SectorLastCommonState LessonSector::GetLastCommonState() {
    // A configured state wins outright; no activity is looked at.
    if (customLastCommonState) return SectorLastCommonState::FromConfig(lastCommonState);
    if (!activityManager) {
        // The state can be asked for before DoInstantiate has run, so the manager is looked up
        // here when it is still unset.
        activityManager = GetComponentInChildren<Core::ActivityManager>(true);
        if (activityManager) FindActivities();
    }
    SectorLastCommonState state;
    if (!activityManager) return state;
    const auto& list = activityManager->ActivityList();
    for (auto it = list.rbegin(); it != list.rend() && !state.HasFilled(); ++it) {
        Core::IActivity* activity = *it;
        // Cut scenes read their own state once they exist; a hide-and-seek activity, once it
        // exists, leaves the dark mask off.
        if (dynamic_cast<ConnectCardsActivity*>(activity)) {
            // Settles the four shown flags that are still open but leaves the camera position
            // alone, so an earlier activity may still supply it. Its own triggers are not read.
            if (!state.TeachingBoardShown) state.TeachingBoardShown = false;
            if (!state.DarkMaskShown) state.DarkMaskShown = false;
            if (!state.TeachingTobrikShown) state.TeachingTobrikShown = false;
            if (!state.TeachingNuboShown) state.TeachingNuboShown = false;
            continue;
        }
        auto* component = dynamic_cast<engine::Component*>(activity);
        if (!component) continue;
        const auto triggers = component->GetComponentsInChildren<Core::InteractBehaviourTrigger>(true);
        for (auto trigger = triggers.rbegin(); trigger != triggers.rend() && !state.HasFilled(); ++trigger) {
            // Camera moves of the mascot behaviours count here once those behaviours exist.
            if (const auto* behaviour = dynamic_cast<const LessonUtilsHolderBehaviour*>(*trigger)) ReadEvent(*behaviour, state);
        }
    }
    // Fields that no event settled stay empty, so the caller has to expect a partly filled state.
    return state;
}

// The out parameter is written only when the answer is true. Each holder tried may cost one
// template copy, and the search ends at the first match from the back.
bool LessonSector::GetLastHolder(ActivityTypeTest isType, Core::ActivityHolder& holder) {
    if (!activityManager) return false;
    const auto& holders = activityManager->ActivityHolderList();
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
        if (TemplatePasses(*it, isType)) {
            holder = *it;
            return true;
        }
    }
    return false;
}

// Writes to the loader components, not to the manager's holder list, so it needs no manager. Only
// the last match is replaced; without one nothing changes.
void LessonSector::SetLastHolder(ActivityTypeTest isType, const Core::ActivityHolder& holder) {
    const auto loaders = GetComponentsInChildren<Core::ActivityLoader>(true);
    for (auto it = loaders.rbegin(); it != loaders.rend(); ++it) {
        if (TemplatePasses((*it)->holder, isType)) {
            (*it)->holder = holder;
            return;
        }
    }
}

bool LessonSector::DoSkipLogic(bool /*confirm*/) { return false; }

void LessonSector::FindActivities() {
    if (activityManager) activityManager->FindActivities();
}

// Only a sector with a LessonCommonStateSetuper among its children passes a state on; otherwise
// the skip controller is not touched.
void LessonSector::DoCharacterReviewInitialize() {
    if (const auto* setuper = GetComponentInChildren<LessonCommonStateSetuper>(true))
        SkipCharacterController::Instance()->HandleCharacterReviewInitialize(setuper->GetRequiredCommonState());
}

// The first id stands for the whole group, and -1 means that there is no character: ids 7 and 9
// give 7.
int LessonSector::FirstCharacterId() const {
    return SectorData.CharacterArray.empty() ? -1 : SectorData.CharacterArray.front();
}

}  // namespace TB::QL::Lesson
