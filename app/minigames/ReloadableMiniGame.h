#pragma once

#include <utility>
#include <vector>

#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/MiniGameActivity.h"

namespace TB::QL::Minigame {

// A game that replays one scene question after question: it builds each question's choices,
// keeps which characters were answered wrongly in the current round and scores each asked
// character once per round through the run.
class ReloadableMiniGame : public MiniGameActivity {
public:
    engine::Ref<BaseSceneControl> sceneCtrl;
    engine::Ref<Core::Activity> gameActivity;
    // Character id to 0 (not answered wrongly) or -1 (answered wrongly at least once) this round,
    // in the order the characters were asked.
    std::vector<std::pair<int, int>> examRecordPerRound;
    int totalCorrectNum = 0;
    int totalWrongNum = 0;

    Core::Activity* GameActivity() const { return gameActivity.get(); }
    // The judging activity as an exam; none when it judges otherwise.
    IExam* Exam() const;

    engine::Routine Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* holder) override;
    void RestartGame() override { restartGame(); }
    float Scoring() override;

    virtual void refreshSceneData() {}
    virtual void onGameStarted();
    virtual void onGameActivityFinish();
    virtual void onGameEnd();
    virtual void UpdateRoundOperate();
    // The questions a round asks: one, as each question moves the run to its next round.
    virtual int OperationsOfRound() { return 1; }

    void markCorrect(int characterId) { (void)characterId; }
    void markWrong(int characterId);

protected:
    void Initialize() override;
    void DoStart() override;
    void restartGame();
    void onGameReloaded();
    // Logs the question, hands its choices to the scene and tells the judge what is asked.
    void HandOutQuestion(std::vector<ChoiceData> choices, std::vector<int> ids, const QL::Character& asked, int answerSlot);
    void UploadExamRecord();
    // The operations of the current round when `slots` tap objects hold its characters: its
    // OperateNum, no more than it has characters or slots, so every question has its answer.
    int OperationsFor(size_t slots) const;
    // One operation on; after the round's last the next round begins and this one is scored.
    void NextOperation(int operations);

private:
    ENGINE_DERIVED_FIELDS(MiniGameActivity, sceneCtrl, gameActivity)
};

}  // namespace TB::QL::Minigame
