/*
 * Prepares mini-game runs: it settles the game type, finds the difficulty level the child's
 * progress reaches, builds the rounds and fills them with characters, leaving the result in
 * CurMiniGameCtrl. StartMiniGame branches by context, and its paths meet in StartMiniGameBySelect.
 * The difficulty asset depends on RuntimeDataManager::CurrentMiniGameContext, so that has to be
 * set before a run is prepared. The proficiency of the run's characters is noted during
 * preparation, which lets GetProficiencyChanges report the difference later. The lesson-task pool
 * and the day's pick are kept in player preferences and outlive the manager.
 */
#include "app/minigames/MiniGameManager.h"

#include <algorithm>
#include <any>
#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubStartAction.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonTobrik.h"
#include "app/minigames/MiniGameActivity.h"
#include "app/minigames/MiniGameCharacterPicker.h"
#include "app/minigames/MiniGameLog.h"
#include "app/shell/ShellLinks.h"
#include "app/utils/ContentRecord.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL {

using DataManagement::CharacterData;
using DataManagement::RuntimeDataManager;
using ActionType = MainHubStartAction::ActionType;

namespace {

std::unique_ptr<MiniGameManager>& Slot() {
    static std::unique_ptr<MiniGameManager> instance;
    static const engine::StaticStateReset reset("TB::QL::MiniGameManager", [] { Slot().reset(); });
    return instance;
}

void Dispose();
// Registering and unregistering share this one delegate, so both refer to the same entry.
const engine::Delegate<void()>& DisposeDelegate() {
    static const engine::Delegate<void()> dispose(&Dispose);
    return dispose;
}
void Dispose() {
    ::Utils::StaticFieldManager::UnregisterDisposeMethod(DisposeDelegate());
    Slot().reset();
}

// Answers 0 when there is no current character data.
int ProficiencyOf(int characterId) {
    int proficiency = 0;
    if (const auto* data = RuntimeDataManager::CurrentCharactersData()) data->GetProficiency(characterId, proficiency);
    return proficiency;
}

// Counts the whole learned list, radicals included, and serves the difficulty level. Unlocking
// goes by LearnedCharacterCount, which leaves radicals out.
int LearnedCount() {
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    return data ? static_cast<int>(data->GetLearnedList().size()) : 0;
}

const MiniGameDifficultyScriptObject& Load(std::optional<MiniGameDifficultyScriptObject>& cache, const char* path) {
    if (!cache) {
        // The cache is filled before the load, so whatever LoadContentRecord leaves in it,
        // defaults included, is kept for the manager's lifetime without a second read.
        cache.emplace();
        LoadContentRecord("MiniGameManager", path, *cache);
    }
    return *cache;
}

}  // namespace

std::string MiniGameManager::NextTemplateAddress;
namespace {
const engine::StaticStateReset nextTemplateReset("TB::QL::MiniGameManager::NextTemplateAddress", [] { MiniGameManager::NextTemplateAddress.clear(); });
}

MiniGameManager& MiniGameManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The constructor is private, so std::make_unique could not call it.
        slot.reset(new MiniGameManager());
        ::Utils::StaticFieldManager::RegisterDisposeMethod(DisposeDelegate());
    }
    return *slot;
}

const MiniGameDifficultyScriptObject& MiniGameManager::DifficultyConfig() {
    return Load(_difficultyConfig, MiniGameDifficultyScriptObject::DifficultyPath);
}

const MiniGameDifficultyScriptObject& MiniGameManager::CharacterPracticeConfigs() {
    return Load(_characterPracticeConfigs, MiniGameDifficultyScriptObject::CharacterPracticePath);
}

GameDifficultyConfig MiniGameManager::GetDiffCfg(MiniGameType type) {
    // A character review has its own asset, so the same type can have other levels and rounds
    // there than in the other contexts. If a type is listed twice, the first record wins.
    const auto& asset = RuntimeDataManager::CurrentMiniGameContext == MiniGameContext::CharacterReview ? CharacterPracticeConfigs()
                                                                                                       : DifficultyConfig();
    for (const auto& config : asset.ConfigList)
        if (config.GameType == type) return config;
    return {};
}

void MiniGameManager::GetMiniGameScore(MiniGameType type, int& score) {
    score = 0;
    auto* scores = RuntimeDataManager::MiniGameScoreDictionary();
    if (!scores) return;
    score = (*scores)[type];
}

void MiniGameManager::AddMiniGameScore(MiniGameType type, int score) {
    auto* scores = RuntimeDataManager::MiniGameScoreDictionary();
    if (!scores) return;
    int& entry = (*scores)[type];
    // With a maximum of 100, 95 + 10 is stored as 100 and 5 - 10 as 0. The inner max keeps the
    // upper bound from dropping below 0, since std::clamp requires the lower bound not to exceed
    // the upper.
    entry = std::clamp(entry + score, 0, std::max(DifficultyConfig().MaxMiniGameScore, 0));
}

int MiniGameManager::GetDifficultyLevel(MiniGameType type) {
    const GameDifficultyConfig config = GetDiffCfg(type);
    const int learned = LearnedCount();
    int score = 0;
    GetMiniGameScore(type, score);
    const auto& levels = config.DifficultyProgress.ProgressLevelList;
    // Searches from the hardest level down and takes the first whose two thresholds are both met.
    // With levels (0, 0), (10, 50) and (30, 100), a child with 40 characters and a score of 60
    // misses level 2 on score and gets level 1. Level 0 is also the answer when no threshold is
    // met or the list is empty.
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
        const auto& level = levels[static_cast<size_t>(i)];
        if (learned >= level.CharacterNum && score >= level.Score) return i;
    }
    return 0;
}

void MiniGameManager::SetRoundList(MiniGameType type) {
    if (!CurMiniGameCtrl) return;
    // Cleared ahead of the level check, so a failed lookup leaves a run without rounds and not
    // with those of an earlier call.
    CurMiniGameCtrl->RoundList.clear();
    const GameDifficultyConfig config = GetDiffCfg(type);
    const int level = GetDifficultyLevel(type);
    // The level comes from ProgressLevelList but indexes LevelList, and the two lists can differ
    // in length.
    if (level < 0 || level >= static_cast<int>(config.LevelList.size())) {
        engine::Debug::LogError(std::string("MiniGameManager: no difficulty level ") + std::to_string(level) + " for " +
                                ToString(type) + "; the run has no rounds");
        return;
    }
    for (const auto& round : config.LevelList[static_cast<size_t>(level)].RoundList) {
        MiniGameRound made;
        made.DifficultyCfg = round;
        CurMiniGameCtrl->RoundList.push_back(std::move(made));
    }
}

void MiniGameManager::Record(int characterId) {
    // Only the first call for an id stores a value, so a character drawn for several rounds keeps
    // one entry. The list is a vector to preserve the order in which characters were recorded.
    const bool known = std::any_of(_characterProficiencyDictionary.begin(), _characterProficiencyDictionary.end(),
                                   [characterId](const auto& entry) { return entry.first == characterId; });
    if (!known) _characterProficiencyDictionary.emplace_back(characterId, ProficiencyOf(characterId));
}

void MiniGameManager::StartMiniGameBySelect(MiniGameType type) {
    CurMiniGameCtrl = std::make_shared<MiniGameCtrl>(type);
    // Taking the address also empties it, so it applies to this run only and the next one goes
    // back to its type's template.
    CurMiniGameCtrl->TemplateAddress = std::exchange(NextTemplateAddress, {});
    _characterProficiencyDictionary.clear();
    // Rounds have to exist before characters are chosen, because each round's OperateNum says how
    // many it takes.
    SetRoundList(type);
    CurrentMiniGameDifficultyLevel = GetDifficultyLevel(type);
    LastFinishedMiniGameRank = 0;
    LessonReportScore = 0;

    const auto& action = RuntimeDataManager::MainHubStartAction;
    int practiceId = 0;
    // Set only in a character review whose start action carries an id of the expected type. Any
    // other case falls through to the picker.
    bool single = false;
    if (RuntimeDataManager::CurrentMiniGameContext == MiniGameContext::CharacterReview) {
        if (action.HasAction(ActionType::CharacterLibrary)) {
            if (const auto* id = std::any_cast<int>(&action.Parameter())) practiceId = *id, single = true;
        } else if (action.HasAction(ActionType::QRCodePractice)) {
            if (const auto* record = std::any_cast<CharacterData>(&action.Parameter())) practiceId = record->characterID, single = true;
        }
    }
    if (single) {
        const Character* character = nullptr;
        CharacterDictionary::GetCharacter(practiceId, character);
        // The practised character fills every operation: an OperateNum of 3 lists it three times.
        // If the dictionary does not have it, the lists stay empty.
        for (auto& round : CurMiniGameCtrl->RoundList) {
            round.CharacterList.clear();
            if (character)
                for (int i = 0; i < round.DifficultyCfg.OperateNum; ++i) round.CharacterList.push_back(character);
        }
        // Recorded by id even when the dictionary lookup found nothing, so the start record still
        // names the practised character.
        Record(practiceId);
        return;
    }
    MiniGameCharacterPicker picker;
    for (size_t r = 0; r < CurMiniGameCtrl->RoundList.size(); ++r) {
        auto& round = CurMiniGameCtrl->RoundList[r];
        round.CharacterList = picker.Pick(round.DifficultyCfg.OperateNum, static_cast<int>(r));
        for (const auto* character : round.CharacterList) Record(character->ID);
    }
}

engine::Task<void> MiniGameManager::StartMiniGame(MiniGameContext context) {
    // The argument only selects the branch. The steps below read the context from
    // RuntimeDataManager, so the two are expected to agree.
    switch (context) {
        case MiniGameContext::None:
        case MiniGameContext::Normal: {
            const auto* data = RuntimeDataManager::CurrentCharactersData();
            Common::ShellLinks::LogGameStart(ToString(RuntimeDataManager::CurrentMiniGameType), data ? data->GetCharacterProgress() : 0);
            StartMiniGameBySelect(RuntimeDataManager::CurrentMiniGameType);
            break;
        }
        case MiniGameContext::CharacterReview: {
            auto review = StartCharacterReviewMiniGame();
            co_await review;
            break;
        }
        case MiniGameContext::Practise:
            // The daily practice after a lesson is the egg game, whatever was played last.
            RuntimeDataManager::CurrentMiniGameType = MiniGameType::ShootEgg;
            StartMiniGameBySelect(RuntimeDataManager::CurrentMiniGameType);
            break;
        case MiniGameContext::Review:
            // The daily lesson review plays the day's lesson-task game, in a fresh run so the
            // scene never replays an earlier one.
            RuntimeDataManager::CurrentMiniGameType = GetTodaysLessonTaskMiniGame(GetLessonTaskMiniGames());
            StartMiniGameBySelect(RuntimeDataManager::CurrentMiniGameType);
            break;
    }
}

engine::Task<void> MiniGameManager::StartCharacterReviewMiniGame() {
    LessonReportScore = 0;
    bool onDisk = false;
    // HoneyBee's template answers for all the downloadable games: if it is not on disk, only the
    // built-in ones are offered. The callback writes to a local by reference, which is valid
    // because the coroutine stays suspended here until the check ends.
    auto verify = RemoteContentsManager::VerifyContentsOnDisk(TemplateAddress(MiniGameType::HoneyBee),
                                                              [&onDisk](bool found) { onDisk = found; });
    co_await verify;
    const std::vector<MiniGameType> builtIn = {MiniGameType::Caterpillar, MiniGameType::IceCream, MiniGameType::MakingBun,
                                               MiniGameType::EatingBun};
    std::vector<MiniGameType> candidates;
    if (onDisk) {
        // Candidates have to be both unlocked and present in the practice asset, since a type
        // without a record there would get no rounds.
        const auto unlocked = GetUnlockedList();
        for (const auto& config : CharacterPracticeConfigs().ConfigList)
            if (std::find(unlocked.begin(), unlocked.end(), config.GameType) != unlocked.end()) candidates.push_back(config.GameType);
        // None unlocked: the built-in games still give the child a practice.
        if (candidates.empty()) candidates = builtIn;
    } else {
        candidates = builtIn;
    }
    // The list cannot be empty here, as builtIn covers both ways of finding nothing. The index
    // relies on Range leaving out its upper bound.
    RuntimeDataManager::CurrentMiniGameType = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    StartMiniGameBySelect(RuntimeDataManager::CurrentMiniGameType);
}

int MiniGameManager::LearnedCharacterCount() {
    int learned = 0;
    if (const auto* data = RuntimeDataManager::CurrentCharactersData())
        for (const auto& record : data->GetLearnedList())
            if (CharacterDictionary::IsNotRadical(record.characterID)) ++learned;
    return learned;
}

std::vector<MiniGameType> MiniGameManager::GetUnlockedList() {
    const int learned = LearnedCharacterCount();
    std::vector<MiniGameType> unlocked;
    // The threshold is inclusive: a game that needs 10 characters unlocks at exactly 10.
    for (MiniGameType type : GameTypes)
        if (LessonConfigsContainer::GetMiniGameUnlockCharacterCount(type) <= learned) unlocked.push_back(type);
    return unlocked;
}

engine::Transform* MiniGameManager::GetGameRoot() const {
    auto* activity = CurMiniGameCtrl ? CurMiniGameCtrl->CurrentActivity() : nullptr;
    return activity ? activity->transform() : nullptr;
}

std::pair<std::vector<Lesson::LessonTobrik*>, std::vector<Lesson::LessonAnimal*>> MiniGameManager::GetAnimals() const {
    std::pair<std::vector<Lesson::LessonTobrik*>, std::vector<Lesson::LessonAnimal*>> animals;
    auto* activity = CurMiniGameCtrl ? CurMiniGameCtrl->CurrentActivity() : nullptr;
    if (!activity) return animals;
    // The true argument takes in inactive objects. Animals of other types are left out, and so is
    // one typed Tobrik whose class is not LessonTobrik.
    for (auto* animal : activity->GetComponentsInChildren<Lesson::LessonAnimal>(true)) {
        if (animal->Type() == Lesson::LessonAnimalType::Nubo) {
            animals.second.push_back(animal);
        } else if (animal->Type() == Lesson::LessonAnimalType::Tobrik) {
            if (auto* tobrik = dynamic_cast<Lesson::LessonTobrik*>(animal)) animals.first.push_back(tobrik);
        }
    }
    return animals;
}

// Draws without repeats until the pool is used up. With MakingBun and EatingBun usable and
// MakingBun stored, EatingBun is drawn and both are stored. The next call finds none left, drops
// EatingBun as the last drawn, empties the pool, and draws and stores MakingBun.
MiniGameType MiniGameManager::SelectUniqueLessonTaskMiniGame(const std::vector<MiniGameType>& usableTypes) {
    SelectedListData pool;
    const std::string stored = QLPlayerPrefsHelper::GetString(SelectedMiniGamePoolKey);
    std::string error;
    if (!stored.empty() && !engine::Json::FromJson(stored, pool, &error)) {
        // A broken record only forgets which games were played: the pool starts again.
        engine::Debug::LogWarning(std::string("MiniGameManager: ") + SelectedMiniGamePoolKey + " is unreadable (" + error +
                                  "); the pool starts again");
        pool = {};
    }
    const auto played = [&pool](MiniGameType type) {
        // Types are stored by number, so renumbering MiniGameType would change the meaning of
        // records already saved.
        return std::find(pool.selectedList.begin(), pool.selectedList.end(), static_cast<int>(type)) != pool.selectedList.end();
    };
    std::vector<MiniGameType> candidates;
    for (MiniGameType type : usableTypes)
        if (!played(type)) candidates.push_back(type);
    if (candidates.empty()) {
        candidates = usableTypes;
        // A refilled pool does not start with the game that ended the last one.
        if (!pool.selectedList.empty() && candidates.size() > 1) {
            // Draws are appended, so the back of the list is the latest one. It has to be read
            // before the list is cleared below.
            const auto last = std::find(candidates.begin(), candidates.end(), static_cast<MiniGameType>(pool.selectedList.back()));
            if (last != candidates.end()) candidates.erase(last);
        }
        pool.selectedList.clear();
    }
    // Reached only when usableTypes is empty. The answer is the type with value 0, and the stored
    // pool is left as it was.
    if (candidates.empty()) return MiniGameType{};
    const MiniGameType chosen = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    pool.selectedList.push_back(static_cast<int>(chosen));
    QLPlayerPrefsHelper::SetString(SelectedMiniGamePoolKey, engine::Json::ToJson(pool));
    engine::PlayerPrefs::Save();
    return chosen;
}

MiniGameType MiniGameManager::GetTodaysLessonTaskMiniGame(const std::vector<MiniGameType>& usableTypes) {
    const int today = static_cast<int>(std::chrono::floor<std::chrono::days>(QLDateTime::Today()).time_since_epoch().count());
    TodaysMiniGame stored;
    const std::string text = QLPlayerPrefsHelper::GetString(TodaysMiniGameKey);
    const bool read = !text.empty() && engine::Json::FromJson(text, stored);
    const auto usable = [&usableTypes](int type) {
        return std::find(usableTypes.begin(), usableTypes.end(), static_cast<MiniGameType>(type)) != usableTypes.end();
    };
    // The stored pick holds only if it was made today and is still among the usable types.
    // Otherwise a new game is drawn, even on the same day, and that draw uses up an entry of the
    // pool.
    if (read && stored.day == today && usable(stored.gameType)) return static_cast<MiniGameType>(stored.gameType);
    const MiniGameType chosen = SelectUniqueLessonTaskMiniGame(usableTypes);
    QLPlayerPrefsHelper::SetString(TodaysMiniGameKey, engine::Json::ToJson(TodaysMiniGame{today, static_cast<int>(chosen)}));
    engine::PlayerPrefs::Save();
    MiniGameLog::Log("MiniGameManager", std::string("the lesson-task game of the day is ") + ToString(chosen));
    return chosen;
}

// Here the caller names the characters, so neither the picker nor the child's progress takes part,
// and the level is fixed at 0. Five characters give five rounds with the same settings; null
// entries are skipped and get no round.
void MiniGameManager::SetMiniGameCharacters(const std::vector<const Character*>& characters, MiniGameType type) {
    CurMiniGameCtrl = std::make_shared<MiniGameCtrl>(type);
    CurMiniGameCtrl->TemplateAddress = std::exchange(NextTemplateAddress, {});
    _characterProficiencyDictionary.clear();
    CurrentMiniGameDifficultyLevel = 0;
    LastFinishedMiniGameRank = 0;
    LessonReportScore = 0;
    const GameDifficultyConfig config = GetDiffCfg(type);
    // Stays at its defaults, with an OperateNum of 0, when level 0 has no round. The rounds are
    // still made, each with its character.
    RoundDifficultyConfig first;
    if (!config.LevelList.empty() && !config.LevelList.front().RoundList.empty()) {
        first = config.LevelList.front().RoundList.front();
    } else {
        engine::Debug::LogError(std::string("MiniGameManager: no first round of level 0 for ") + ToString(type) + "; its rounds take empty settings");
    }
    for (const Character* character : characters) {
        if (!character) continue;
        MiniGameRound round;
        round.DifficultyCfg = first;
        round.CharacterList = {character};
        CurMiniGameCtrl->RoundList.push_back(std::move(round));
        Record(character->ID);
    }
}

std::vector<std::pair<int, int>> MiniGameManager::GetProficiencyChanges() const {
    std::vector<std::pair<int, int>> changes;
    // A character recorded at 50 that now stands at 75 gives 25. Answers of a character review are
    // applied only by CalculateCharacterPracticeScore, so they do not show here before the run
    // closes.
    for (const auto& [id, start] : _characterProficiencyDictionary) changes.emplace_back(id, ProficiencyOf(id) - start);
    return changes;
}

}  // namespace TB::QL
