#pragma once

#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "engine/text/Json.h"

namespace TB::QL {

// One round's settings; copied into each round of a run.
struct RoundDifficultyConfig {
    int32_t OperateNum = 0;
    int32_t CharacterDifficulty = 0;
    int32_t WrongAnswerNum = 0;
    int32_t RoundPerStar = 0;

    // 1 / RoundPerStar; a record without a positive RoundPerStar is mended to 1.
    float GetRoundProgress();
};
ENGINE_JSON_RECORD(RoundDifficultyConfig, OperateNum, CharacterDifficulty, WrongAnswerNum, RoundPerStar)

// The rounds of a run at one difficulty level, in play order.
struct MiniGameDifficultyLevel {
    std::vector<RoundDifficultyConfig> RoundList;

    // Authoring check: the stars of the rounds add up to whole stars.
    bool CheckData();
};
ENGINE_JSON_RECORD(MiniGameDifficultyLevel, RoundList)

// What a level needs of the child: learned characters and accumulated score.
struct ProgressLevel {
    int32_t CharacterNum = 0;
    int32_t Score = 0;
};
ENGINE_JSON_RECORD(ProgressLevel, CharacterNum, Score)

struct MiniGameDifficultyProgress {
    int32_t ExcellentScore = 0;
    int32_t GoodScore = 0;
    int32_t BadScore = 0;
    std::vector<ProgressLevel> ProgressLevelList;
};
ENGINE_JSON_RECORD(MiniGameDifficultyProgress, ExcellentScore, GoodScore, BadScore, ProgressLevelList)

struct GameDifficultyConfig {
    MiniGameType GameType = static_cast<MiniGameType>(0);
    MiniGameDifficultyProgress DifficultyProgress;
    std::vector<MiniGameDifficultyLevel> LevelList;
};
ENGINE_JSON_RECORD(GameDifficultyConfig, GameType, DifficultyProgress, LevelList)

// A difficulty asset: "MiniGame/MiniGameDifficulty" for the games, "MiniGame/CharacterPracticeDifficulty"
// for the one-character practice.
struct MiniGameDifficultyScriptObject {
    static constexpr const char* DifficultyPath = "MiniGame/MiniGameDifficulty";
    static constexpr const char* CharacterPracticePath = "MiniGame/CharacterPracticeDifficulty";

    int32_t MaxMiniGameScore = 0;
    std::vector<GameDifficultyConfig> ConfigList;

    // Authoring check: repeated game types and level lists that do not match their progress
    // lists; logs each and answers the number of errors.
    int checkData() const;
};
ENGINE_JSON_RECORD(MiniGameDifficultyScriptObject, MaxMiniGameScore, ConfigList)

}  // namespace TB::QL
