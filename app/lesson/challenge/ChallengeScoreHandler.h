#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace TB::QL::Lesson::Challenge {

// The three round marks of the question being played. A mark is a pair of objects below the
// display ("RoundSlot/Success", "RoundSlot (1)/Fail", …), found when the display is created.
class ChallengeRoundStatusDisplay : public engine::Behaviour {
public:
    enum class RoundStatus { Prepare = 0, Fail = 1, Success = 2 };
    static constexpr int RoundCount = 3;

    struct ChallengeRound {
        RoundStatus status = RoundStatus::Prepare;
        engine::Ref<engine::GameObject> success;
        engine::Ref<engine::GameObject> fail;
    };

    std::array<ChallengeRound, RoundCount> rounds;

    void Awake() override;
    void ResetStatus();
    void SetStatus();
    void HideAll();
    // Marks the first round still in Prepare; false when all three are decided.
    bool CurrentRoundSetStatus(bool passed);
    int GetCurrentRoundID() const;

private:
    ENGINE_FIELDS()
};

// The score digits: tens and single, each a text below the display ("Tens", "Single").
class ChallengeScoreDisplay : public engine::Behaviour {
public:
    void Awake() override;
    void DisplayScore(int score);
    // What the two digits show for a score.
    static std::pair<int, int> Digits(int score);

private:
    engine::Ref<engine::TextMesh> _single;
    engine::Ref<engine::TextMesh> _tens;

    ENGINE_FIELDS()
};

// The challenge's points: rounds passed within the question now played (`roundScore`), the
// points flown to the board (`score`) and the lesson's best (`record`). The score board is shown
// between questions, the round board while one runs. Main thread only.
class ChallengeScoreHandler : public engine::Behaviour {
public:
    int score = 0;
    int record = 0;
    int roundScore = 0;
    engine::Ref<ChallengeScoreDisplay> displayBoard;
    engine::Ref<ChallengeRoundStatusDisplay> roundDisplay;
    engine::Ref<engine::GameObject> scoreBoard;
    engine::Ref<engine::GameObject> roundBoard;

    // The per-question callback of every question: one round decided.
    void RoundResult(bool passed);
    void HandleScore(int delta);
    void SetDisplay();
    void ToggleScoreBoardEnable(bool enable);
    void ToggleRoundBoardEnable(bool enable);
    bool ScoreBoardShown() const;
    bool RoundBoardShown() const;

private:
    engine::Routine ShowRoundBoardLater();

    ENGINE_FIELDS(score, record, roundScore, displayBoard, roundDisplay, scoreBoard, roundBoard)
};

}  // namespace TB::QL::Lesson::Challenge
