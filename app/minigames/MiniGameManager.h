#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameDifficulty.h"
#include "engine/core/Task.h"
#include "engine/text/Json.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {
class LessonAnimal;
class LessonTobrik;
class LessonUtilsHolder;
}  // namespace TB::QL::Lesson

namespace TB::QL {

// The mini-game framework's entry: the difficulty assets, a game's difficulty level from the
// child's progress, the preparation of a run (its rounds and their characters), the accumulated
// score per game type and the unlocked types. One per process, made on first use and dropped by
// the static-state reset. Main thread only.
class MiniGameManager {
public:
    using MiniGameType = QL::MiniGameType;
    using MiniGameContext = QL::MiniGameContext;

    static constexpr std::array<MiniGameType, 12> GameTypes = {
        MiniGameType::Caterpillar, MiniGameType::ShootEgg,       MiniGameType::Surfing,   MiniGameType::ClearSea,
        MiniGameType::IceCream,    MiniGameType::DancingMachine, MiniGameType::MakingBun, MiniGameType::EatingBun,
        MiniGameType::PrizeClaw,   MiniGameType::HoneyBee,       MiniGameType::Postman,   MiniGameType::BalloonHouse};
    static constexpr const char* TemplateFolder = "MiniGame/GamePrefabs/MiniGame_";
    // The lesson-task games already played from the pool ({"selectedList": [types]}), and the day's
    // pick ({"day": days since the epoch, "gameType": type}).
    static constexpr const char* SelectedMiniGamePoolKey = "QL_SelectedMiniGame_Pool";
    static constexpr const char* TodaysMiniGameKey = "QL_SelectedMiniGame_Today";

    // The stored record of the pool.
    struct SelectedListData {
        std::vector<int> selectedList;
    };
    struct TodaysMiniGame {
        int day = 0;
        int gameType = 0;
    };

    static const char* ToString(MiniGameType type) { return QL::ToString(type); }
    static MiniGameManager& Instance();
    // The type's template address.
    static std::string TemplateAddress(MiniGameType type) { return TemplateFolder + std::string(ToString(type)); }

    int CurrentMiniGameDifficultyLevel = 0;
    int LastFinishedMiniGameRank = 0;
    int LessonReportScore = 0;
    std::shared_ptr<MiniGameCtrl> CurMiniGameCtrl;
    // The mini-game scene's lesson utilities, handed to the game activity at its set-up.
    Lesson::LessonUtilsHolder* CurLessonUtilHolder = nullptr;
    // When set, the next prepared run plays this template without a type (see MiniGameCtrl); kept
    // outside the instance, which goes with the scene that sets it.
    static std::string NextTemplateAddress;

    const MiniGameDifficultyScriptObject& DifficultyConfig();
    const MiniGameDifficultyScriptObject& CharacterPracticeConfigs();
    // The type's record in the current context's asset; an empty record when it has none.
    GameDifficultyConfig GetDiffCfg(MiniGameType type);
    int GetDifficultyLevel(MiniGameType type);
    void SetRoundList(MiniGameType type);
    void StartMiniGameBySelect(MiniGameType type);
    // Prepares the run the context asks for; Review and Practise prepare nothing.
    engine::Task<void> StartMiniGame(MiniGameContext context);
    engine::Task<void> StartCharacterReviewMiniGame();
    // The stored score; a missing type gets an entry of 0.
    void GetMiniGameScore(MiniGameType type, int& score);
    // Adds and clamps to 0 .. MaxMiniGameScore.
    void AddMiniGameScore(MiniGameType type, int score);
    static std::vector<MiniGameType> GetUnlockedList();
    // The learnt characters that unlock games: the current child's learnt non-radicals.
    static int LearnedCharacterCount();
    // For every character of the start record, its proficiency now minus then.
    std::vector<std::pair<int, int>> GetProficiencyChanges() const;
    const std::vector<std::pair<int, int>>& StartRecord() const { return _characterProficiencyDictionary; }

    // The transform of the run's game activity; none without a run or an activity.
    engine::Transform* GetGameRoot() const;
    // The mascots of the run's game activity, inactive ones too: the Tobriks, and the Nubos.
    std::pair<std::vector<Lesson::LessonTobrik*>, std::vector<Lesson::LessonAnimal*>> GetAnimals() const;

    // A usable type not drawn since the pool was last refilled; when every one has been drawn the
    // pool refills, leaving out the last drawn where another remains. Stored across restarts.
    static MiniGameType SelectUniqueLessonTaskMiniGame(const std::vector<MiniGameType>& usableTypes);
    // The day's lesson-task game: drawn from the pool once a day (by the app's clock), the same
    // for the rest of that day.
    static MiniGameType GetTodaysLessonTaskMiniGame(const std::vector<MiniGameType>& usableTypes);
    static std::vector<MiniGameType> GetFreePlayMiniGames() { return {MiniGameType::Caterpillar, MiniGameType::IceCream}; }
    static std::vector<MiniGameType> GetLessonTaskMiniGames() { return {MiniGameType::MakingBun, MiniGameType::EatingBun}; }
    // A run of `type` with one round per character, each carrying its character and the first
    // round settings of level 0.
    void SetMiniGameCharacters(const std::vector<const Character*>& characters, MiniGameType type);

private:
    MiniGameManager() = default;
    void Record(int characterId);

    std::vector<std::pair<int, int>> _characterProficiencyDictionary;
    std::optional<MiniGameDifficultyScriptObject> _difficultyConfig;
    std::optional<MiniGameDifficultyScriptObject> _characterPracticeConfigs;
};

ENGINE_JSON_RECORD(MiniGameManager::SelectedListData, selectedList)
ENGINE_JSON_RECORD(MiniGameManager::TodaysMiniGame, day, gameType)

}  // namespace TB::QL
