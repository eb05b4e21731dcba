#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/MiniGameType.h"
#include "app/minigames/MiniGameActivity.h"
#include "app/minigames/MiniGameDifficulty.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL {

class Character;

// One round of a prepared run: its settings and the characters it drills, by operation index.
class MiniGameRound {
public:
    RoundDifficultyConfig DifficultyCfg;
    std::vector<const Character*> CharacterList;
};

// A prepared mini-game run: its type and rounds in play order, the game activity of its loaded
// template, and the scoring of every answered character. Main thread only.
class MiniGameCtrl {
public:
    explicit MiniGameCtrl(MiniGameType gameType) : GameType(gameType) {}

    MiniGameType GameType;
    // A run of a template named by address instead of its type's (the developer console's): it
    // borrows GameType's difficulty and keeps no score of its own.
    std::string TemplateAddress;
    std::vector<MiniGameRound> RoundList;
    // Character review: character id to (right answers − wrong answers) of this run.
    std::map<int, int> _characterPracticeScoreDictionary;

    bool IsTypeless() const { return !TemplateAddress.empty(); }
    // The template the run loads; its name stands for the game in the log of a typeless run.
    std::string TemplateToLoad() const;
    std::string RunName() const;
    Minigame::MiniGameActivity* CurrentActivity() const { return _curActivity.get(); }
    // Instantiates the type's template and sets its activity up; without a template the run has
    // no activity.
    engine::Routine LoadMiniGameView();
    // Makes `activity` the run's, sets it up and initialises it.
    engine::Routine SetupActivity(Minigame::MiniGameActivity* activity);
    // `callback` runs once, after the last round.
    void StartMinigame(std::function<void()> callback);
    void MarkCharacterScore(bool isCorrect, int characterId, int operateIndex);
    void CalculateCharacterPracticeScore();
    void UploadCharactersData();
    void ReleaseMiniGameActivityInstance();

private:
    void OnActivityFinish();

    engine::Ref<Minigame::MiniGameActivity> _curActivity;
    std::function<void()> _finishCallback;
};

}  // namespace TB::QL
