/*
 * Runs a lesson sector in which one main activity manager frames several nested ones, each nested
 * manager teaching one character. Setup pairs nested managers with character ids by position,
 * waits for their content, initialises them in turn and then adjusts the scene to what is already
 * learned. Starting either plays a single nested part for a review or hooks up the nested
 * managers' reports and hands over to the base sector. The manager noted at a nested begin and
 * dropped at its finish decides which activity is reported as current.
 */
#include "app/lesson/LessonAdvanceSector.h"

#include "app/activities/ActivityManagerBehaviour.h"

#include <algorithm>
#include <cctype>

#include "app/activities/ActivityManager.h"
#include "app/core/QLLogger.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonAssetInjectorHelper.h"
#include "app/lesson/LessonCharacterInjectHelper.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/shell/LearningTask/EnergyStarUIController.h"
#include "app/shell/LearningTask/GradeReadEnergyStarBoard.h"
#include "app/shell/LearningTask/LessonEnergyStarBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {

namespace {

// Takes the name by value so that lowercasing works on a copy. The cast to unsigned char is needed
// because tolower is undefined for negative char values.
bool ContainsRadical(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find("radical") != std::string::npos;
}

// Missing character data or an id without a record counts as not learned, as does a proficiency of
// 0.
bool IsLearned(int characterId) {
    const auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData();
    int proficiency = 0;
    return characters && characters->GetProficiency(characterId, proficiency) && proficiency > 0;
}

}  // namespace

// The main manager is removed so that position k here matches position k in the character ids.
// Inactive managers are included, so the positions stay the same after setup has switched some of
// them off, and StartSector can index the list again.
std::vector<Core::ActivityManager*> LessonAdvanceSector::SubManagers() const {
    std::vector<Core::ActivityManager*> subs = GetComponentsInChildren<Core::ActivityManager>(true);
    std::erase(subs, activityManager.get());
    return subs;
}

// The review's active switcher comes with the scene props; until then a review finds every
// activity, as a plain sector does, and switches nothing.
void LessonAdvanceSector::FindActivities() { LessonSector::FindActivities(); }
void LessonAdvanceSector::DoCharacterReviewInitialize() {}

engine::Routine LessonAdvanceSector::Initialize() {
    co_await LessonSector::Initialize();
    for (auto* writing : GetComponentsInChildren<WriteCharacterLesson>(true)) {
        engine::Transform* parent = writing->transform()->parent();
        // Only the second writing under a parent whose name contains "radical", in any letter
        // case, gets the star board handler.
        if (!parent || !ContainsRadical(parent->gameObject()->name()) ||
            writing->writingType != WriteCharacterLesson::WritingType::Second)
            continue;
        writing->AddFinishEvent(WriteCharacterLesson::FinishHandler(this, [](int characterId) {
            return LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoardInLessonAdvanceComprehensive(
                characterId);
        }));
    }
}

// The ids are taken by value because the coroutine suspends and must own them until its last step.
engine::Routine LessonAdvanceSector::SetupCharacterGroup(std::vector<int32_t> ids, LessonUtilsHolder* utilsHolder) {
    co_await engine::NextFrame();
    m_Ids = ids;
    // The main manager is set up with the first character only; the emptiness check guards
    // front().
    if (activityManager && !ids.empty()) SetupCharacterActivities(*activityManager, ids.front(), utilsHolder);

    const auto review = SectorData.ReviewCharacterIndex;
    const std::vector<Core::ActivityManager*> subs = SubManagers();
    _subCharacters.clear();
    std::vector<engine::Task<void>> injections;
    for (std::size_t k = 0; k < subs.size(); ++k) {
        Core::ActivityManager* sub = subs[k];
        // Without a review, each manager that has an id takes part; with one, only the reviewed
        // position does. With three managers and ids {11, 12}, managers 0 and 1 get 11 and 12 and
        // manager 2 is switched off; with review index 1, only manager 1 runs, with 12.
        const bool toInitialize = k < ids.size() && (!review || static_cast<std::size_t>(*review) == k);
        if (!toInitialize) {
            sub->gameObject()->SetActive(false);
            continue;
        }
        _subCharacters.emplace_back(sub, ids[k]);
        sub->OnActivityManagerBegin.Add(
            engine::Delegate<void(Core::ActivityManager*)>(this, [this](Core::ActivityManager* m) { HandleOnSubActivityManagerBegin(m); }));
        sub->OnActivityManagerFinish.Add(
            engine::Delegate<void(Core::ActivityManager*)>(this, [this](Core::ActivityManager* m) { HandleOnSubActivityManagerFinish(m); }));
        SetupCharacterActivities(*sub, ids[k], utilsHolder);
        for (auto* helper : sub->GetComponentsInChildren<LessonCharacterInjectHelper>(true))
            injections.push_back(helper->Inject(ids[k]));
    }
    for (auto* helper : GetComponentsInChildren<LessonAssetInjectorHelper>(true)) helper->Inject();

    // With no injections this is true at once, so no frame is spent waiting.
    const auto allDone = [&injections] {
        return std::all_of(injections.begin(), injections.end(), [](const engine::Task<void>& t) { return t.IsCompleted(); });
    };
    while (!allDone()) co_await engine::NextFrame();
    // A failed injection is logged and setup carries on with the remaining steps.
    for (const auto& injection : injections)
        if (injection.IsFaulted()) engine::Debug::LogError("LessonAdvanceSector " + gameObject()->name() + ": a character injection failed");

    // Runs after the injection wait, so setups can find the injected content. Each part gets its
    // Setup calls before its activities are initialised, and the parts are initialised one after
    // another.
    for (const auto& [sub, id] : _subCharacters) {
        for (auto* setup : sub->GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(id);
        co_await sub->InitializeActivities(id);
    }
    ProcessResumeState(ids);
}

// Runs in both modes. A normal run shows the icon of an unlearned character and the written form
// of a learned one; resume mode also takes learned entries out of play.
void LessonAdvanceSector::ProcessResumeState(const std::vector<int32_t>& ids) {
    const bool resume = ContinueStudyUtility::InResumeMode;
    std::vector<bool> learned;
    int unlearned = 0;
    for (const int32_t id : ids) {
        learned.push_back(IsLearned(id));
        if (!learned.back()) ++unlearned;
    }
    // The pairs come from the scene and the ids from the lesson, so only positions present in both
    // are touched.
    const std::size_t count = std::min(CharacterPairs.size(), ids.size());
    for (std::size_t l = 0; l < count; ++l) {
        IconCharacterPair& pair = CharacterPairs[l];
        // A learned pair without an icon does not enter this branch and is handled like a normal
        // run, showing its character.
        if (resume && learned[l] && pair.Icon) {
            if (engine::Transform* parent = pair.Icon->transform()->parent()) parent->gameObject()->SetActive(false);
            if (pair.relatedAnimal) {
                if (auto* holder = pair.relatedAnimal->GetComponent<LessonAnimalHolder>())
                    holder->UnloadAnimal();
                else
                    pair.relatedAnimal->transform()->SetPosition({1000, 1000, 1000});
            }
            continue;
        }
        if (pair.Icon) pair.Icon->SetActive(!learned[l]);
        if (pair.Character) {
            pair.Character->SetActive(learned[l]);
            const Character* character = nullptr;
            auto* text = pair.Character->GetComponentInChildren<engine::TextMesh>(true);
            if (learned[l] && text && CharacterDictionary::GetCharacter(ids[l], character)) text->SetText(character->CharacterName);
        }
    }
    if (!resume) return;
    switch (SectorData.LessonType) {
        case LessonType::Comprehensive:
            // The comprehensive chooser marks its learnt characters once it exists.
            break;
        case LessonType::LessonAdvance:
            if (auto* tap = GetComponentInChildren<GeneralTapActivity>(true)) {
                // The target drops to what is left to learn: with learned {true, false, false} two
                // correct taps are needed, and tap object 0 is disabled so it cannot be tapped for
                // one of them.
                tap->ResetCorrectTapCount(unlearned);
                for (std::size_t l = 0; l < learned.size() && l < tap->tapObjects.size(); ++l)
                    if (learned[l] && tap->tapObjects[l]) tap->tapObjects[l]->DisableForever();
            }
            break;
        default: QLLogger::Log("LessonAdvanceSector", "Unexpected lesson type.", QLLogger::Type::Error); break;
    }
}

void LessonAdvanceSector::StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) {
    if (const auto review = SectorData.ReviewCharacterIndex) {
        const std::vector<Core::ActivityManager*> subs = SubManagers();
        const auto index = static_cast<std::size_t>(*review);
        // A bad index ends the sector at once through the finish callback, so the caller is not
        // left waiting. A negative index becomes a huge unsigned value and is caught here too.
        if (index >= subs.size() || index >= SectorData.CharacterArray.size()) {
            engine::Debug::LogError("LessonAdvanceSector " + gameObject()->name() + " has no part " + std::to_string(index) + " to review");
            if (finished) finished();
            return;
        }
        const int characterId = SectorData.CharacterArray[index];
        // A review bypasses the base sector's start, and its character is reported as finished
        // without skip.
        subs[index]->BeginActivity(std::move(finished), [characterFinished = std::move(characterFinished), characterId] {
            if (characterFinished) characterFinished(characterId, false);
        });
        return;
    }
    // Each active nested manager's behaviour reports its character, and shows the energy star once
    // all of its activities have ended; the main manager runs the sector's frame.
    for (auto* behaviour : gameObject()->GetComponentsInChildren<Core::ActivityManagerBehaviour>(false)) {
        // The callback is copied into each handler because the original is moved into the base
        // call after the loop. That call comes last so the handlers are attached before the
        // activities start.
        behaviour->OnMainActivityFinish.Add(engine::Event<int, bool>::Handler(this, [characterFinished](int id, bool useSkip) {
            if (characterFinished) characterFinished(id, useSkip);
        }));
        behaviour->OnAllActivitiesFinished.Add(engine::Event<int, bool>::Handler(this, [this](int id, bool) {
            StartCoroutine(LearningTask::EnergyStarUIController::Instance().TryToShowLessonEnergyStarBoard(id));
        }));
    }
    LessonSector::StartSector(std::move(finished), std::move(characterFinished));
}

// While a nested manager is current, the id reads as character name, dash, activity id; an unknown
// character leaves the name empty. Otherwise the base sector's answer is prefixed with
// "mainFlow-".
void LessonAdvanceSector::GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) {
    if (Core::ActivityManager* sub = _currentSubActivityManager) {
        characterId = sub->CurrentCharacterId();
        const Character* character = nullptr;
        const std::string name = CharacterDictionary::GetCharacter(characterId, character) ? character->CharacterName : "";
        activityId = name + "-" + sub->GetCurrentActivityID();
        activityType = sub->GetCurrentActivityType();
        return;
    }
    LessonSector::GetCurrentActivityInfo(activityId, activityType, characterId);
    activityId = "mainFlow-" + activityId;
}

// Only nested managers paired during setup are subscribed to this, so the main manager's own begin
// does not change the current one.
void LessonAdvanceSector::HandleOnSubActivityManagerBegin(Core::ActivityManager* manager) { _currentSubActivityManager = manager; }
void LessonAdvanceSector::HandleOnSubActivityManagerFinish(Core::ActivityManager*) { _currentSubActivityManager = nullptr; }
void LessonAdvanceSector::HandleOnSubActivityManagerMainActivityFinish(int) { _currentSubActivityManager = nullptr; }

}  // namespace TB::QL::Lesson
