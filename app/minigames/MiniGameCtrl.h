#pragma once

#include <map>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/minigames/MiniGameDifficulty.h"

namespace TB::QL {

class Character;

// One round of a prepared run: its settings and the characters it drills, by operation index.
class MiniGameRound {
public:
    RoundDifficultyConfig DifficultyCfg;
    std::vector<const Character*> CharacterList;
};

// A prepared mini-game run: its type and rounds in play order.
class MiniGameCtrl {
public:
    explicit MiniGameCtrl(MiniGameType gameType) : GameType(gameType) {}

    MiniGameType GameType;
    std::vector<MiniGameRound> RoundList;
    // Character review: character id to (right answers − wrong answers) of this run.
    std::map<int, int> _characterPracticeScoreDictionary;
};

}  // namespace TB::QL
