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
#include "app/minigames/MiniGameCharacterPicker.h"
#include "app/utils/ContentRecord.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"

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
const engine::Delegate<void()>& DisposeDelegate() {
    static const engine::Delegate<void()> dispose(&Dispose);
    return dispose;
}
void Dispose() {
    ::Utils::StaticFieldManager::UnregisterDisposeMethod(DisposeDelegate());
    Slot().reset();
}

int ProficiencyOf(int characterId) {
    int proficiency = 0;
    if (const auto* data = RuntimeDataManager::CurrentCharactersData()) data->GetProficiency(characterId, proficiency);
    return proficiency;
}

int LearnedCount() {
    const auto* data = RuntimeDataManager::CurrentCharactersData();
    return data ? static_cast<int>(data->GetLearnedList().size()) : 0;
}

const MiniGameDifficultyScriptObject& Load(std::optional<MiniGameDifficultyScriptObject>& cache, const char* path) {
    if (!cache) {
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
    entry = std::clamp(entry + score, 0, std::max(DifficultyConfig().MaxMiniGameScore, 0));
}

int MiniGameManager::GetDifficultyLevel(MiniGameType type) {
    const GameDifficultyConfig config = GetDiffCfg(type);
    const int learned = LearnedCount();
    int score = 0;
    GetMiniGameScore(type, score);
    const auto& levels = config.DifficultyProgress.ProgressLevelList;
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
        const auto& level = levels[static_cast<size_t>(i)];
        if (learned >= level.CharacterNum && score >= level.Score) return i;
    }
    return 0;
}

void MiniGameManager::SetRoundList(MiniGameType type) {
    if (!CurMiniGameCtrl) return;
    CurMiniGameCtrl->RoundList.clear();
    const GameDifficultyConfig config = GetDiffCfg(type);
    const int level = GetDifficultyLevel(type);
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
    const bool known = std::any_of(_characterProficiencyDictionary.begin(), _characterProficiencyDictionary.end(),
                                   [characterId](const auto& entry) { return entry.first == characterId; });
    if (!known) _characterProficiencyDictionary.emplace_back(characterId, ProficiencyOf(characterId));
}

void MiniGameManager::StartMiniGameBySelect(MiniGameType type) {
    CurMiniGameCtrl = std::make_shared<MiniGameCtrl>(type);
    CurMiniGameCtrl->TemplateAddress = std::exchange(NextTemplateAddress, {});
    _characterProficiencyDictionary.clear();
    SetRoundList(type);
    CurrentMiniGameDifficultyLevel = GetDifficultyLevel(type);
    LastFinishedMiniGameRank = 0;
    LessonReportScore = 0;

    const auto& action = RuntimeDataManager::MainHubStartAction;
    int practiceId = 0;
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
        for (auto& round : CurMiniGameCtrl->RoundList) {
            round.CharacterList.clear();
            if (character)
                for (int i = 0; i < round.DifficultyCfg.OperateNum; ++i) round.CharacterList.push_back(character);
        }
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
    switch (context) {
        case MiniGameContext::None:
        case MiniGameContext::Normal: {
            const auto* data = RuntimeDataManager::CurrentCharactersData();
            QLAnalytics::LogEvent("GameStart", {{"GameName", ToString(RuntimeDataManager::CurrentMiniGameType)},
                                                {"CharacterProgress", std::to_string(data ? data->GetCharacterProgress() : 0)}});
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
            // A fresh run of the requested type, so the scene never replays an earlier run.
            StartMiniGameBySelect(RuntimeDataManager::CurrentMiniGameType);
            break;
    }
}

engine::Task<void> MiniGameManager::StartCharacterReviewMiniGame() {
    LessonReportScore = 0;
    bool onDisk = false;
    auto verify = RemoteContentsManager::VerifyContentsOnDisk(TemplateAddress(MiniGameType::HoneyBee),
                                                              [&onDisk](bool found) { onDisk = found; });
    co_await verify;
    const std::vector<MiniGameType> builtIn = {MiniGameType::Caterpillar, MiniGameType::IceCream, MiniGameType::MakingBun,
                                               MiniGameType::EatingBun};
    std::vector<MiniGameType> candidates;
    if (onDisk) {
        const auto unlocked = GetUnlockedList();
        for (const auto& config : CharacterPracticeConfigs().ConfigList)
            if (std::find(unlocked.begin(), unlocked.end(), config.GameType) != unlocked.end()) candidates.push_back(config.GameType);
        // None unlocked: the built-in games still give the child a practice.
        if (candidates.empty()) candidates = builtIn;
    } else {
        candidates = builtIn;
    }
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
    for (MiniGameType type : GameTypes)
        if (LessonConfigsContainer::GetMiniGameUnlockCharacterCount(type) <= learned) unlocked.push_back(type);
    return unlocked;
}

std::vector<std::pair<int, int>> MiniGameManager::GetProficiencyChanges() const {
    std::vector<std::pair<int, int>> changes;
    for (const auto& [id, start] : _characterProficiencyDictionary) changes.emplace_back(id, ProficiencyOf(id) - start);
    return changes;
}

}  // namespace TB::QL
