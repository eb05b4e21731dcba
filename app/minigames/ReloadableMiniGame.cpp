/*
 * Drives the question loop between a scene and a judging activity. The scene's start callback
 * starts the activity, whose finish ends the scene's game; the end callback then advances the
 * counters and either finishes the run or refreshes the data and reloads the scene, which starts
 * again. Wrong answers gather in examRecordPerRound along the way and are added to the totals when
 * a round closes.
 */
#include "app/minigames/ReloadableMiniGame.h"

#include <algorithm>

#include "app/lesson/activities/ICharacterActivity.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

IExam* ReloadableMiniGame::Exam() const { return dynamic_cast<IExam*>(gameActivity.get()); }

engine::Routine ReloadableMiniGame::Setup(MiniGameCtrl* gameCtrl, Lesson::LessonUtilsHolder* holder) {
    auto base = MiniGameActivity::Setup(gameCtrl, holder);
    co_await base;
    if (sceneCtrl) {
        auto instantiating = sceneCtrl->DoInstantiate();
        co_await instantiating;
    }
}

void ReloadableMiniGame::Initialize() {
    MiniGameActivity::Initialize();
    // The first question is prepared before the scene's InitGame, so the scene already has its
    // choices there.
    refreshSceneData();
    if (sceneCtrl) {
        // The holder first: the game's set-up finds the scene's sound player through it.
        sceneCtrl->utilsHolder = utilsHolder;
        sceneCtrl->DoInitlize();
        sceneCtrl->InitGame();
        sceneCtrl->OnGameStarted = [this] { onGameStarted(); };
        sceneCtrl->OnGameEnd = [this] { onGameEnd(); };
        sceneCtrl->OnGameReloaded = [this] { onGameReloaded(); };
    }
    if (gameActivity) {
        gameActivity->InitializeActivity();
        if (auto* character = dynamic_cast<Lesson::ICharacterActivity*>(gameActivity.get())) character->SetUtils(utilsHolder);
        if (auto* exam = Exam()) {
            // The judge reports by character id; only wrong marks change the record, as
            // markCorrect does nothing.
            exam->SetMarkCorrect([this](int id) { markCorrect(id); });
            exam->SetMarkWrong([this](int id) { markWrong(id); });
        }
    }
    RefreshProgressBar();
}

void ReloadableMiniGame::DoStart() {
    if (!sceneCtrl) return;
    sceneCtrl->PlayIntroVO();
    sceneCtrl->StartGame();
}

void ReloadableMiniGame::onGameStarted() {
    // The record spans all operations of a round, so it is emptied only at operation 0, after the
    // previous round was uploaded.
    if (CurOperateIndex == 0) examRecordPerRound.clear();
    // Only a character the child is asked is scored: a listed one never asked is neither right
    // nor wrong.
    if (auto* exam = Exam()) {
        const int asked = exam->ExamCharacterID();
        const bool known = std::any_of(examRecordPerRound.begin(), examRecordPerRound.end(),
                                       [asked](const auto& entry) { return entry.first == asked; });
        // An asked character starts at 0, which counts as right unless markWrong changes it. One
        // already recorded keeps its value, so asking it again can't erase a mistake.
        if (!known && asked > 0) examRecordPerRound.emplace_back(asked, 0);
    }
    if (gameActivity) gameActivity->StartActivity([this](Core::IActivity*) { onGameActivityFinish(); });
}

// The -1 stays for the rest of the round, even if the child then answers correctly. An id not yet
// recorded is added as wrong.
void ReloadableMiniGame::markWrong(int characterId) {
    for (auto& [id, value] : examRecordPerRound) {
        if (id == characterId) {
            value = -1;
            return;
        }
    }
    examRecordPerRound.emplace_back(characterId, -1);
}

void ReloadableMiniGame::onGameActivityFinish() {
    if (sceneCtrl) sceneCtrl->EndGame();
    else onGameEnd();
}

void ReloadableMiniGame::onGameEnd() {
    // The counters move first, because the progress bar and IsFinish must see the new position.
    UpdateRoundOperate();
    RefreshProgressBar();
    if (IsFinish()) {
        DoFinish();
        return;
    }
    restartGame();
}

void ReloadableMiniGame::restartGame() {
    // The new question must be in place before the scene reloads, since ReloadGame leads on to the
    // next start.
    refreshSceneData();
    if (sceneCtrl) sceneCtrl->ReloadGame();
    else onGameReloaded();
}

void ReloadableMiniGame::onGameReloaded() {
    if (sceneCtrl) sceneCtrl->StartGame();
}

void ReloadableMiniGame::UpdateRoundOperate() {
    ++CurRoundIndex;
    UploadExamRecord();
}

int ReloadableMiniGame::OperationsFor(size_t slots) const {
    const auto* round = curRound();
    if (!round) return 0;
    // A negative OperateNum is raised to 0 before the cast, which would otherwise turn it into a
    // huge count. With 8 characters, 6 slots and an OperateNum of 10 the result is 6.
    const size_t count = std::min({round->CharacterList.size(), slots, static_cast<size_t>(std::max(round->DifficultyCfg.OperateNum, 0))});
    return static_cast<int>(count);
}

void ReloadableMiniGame::NextOperation(int operations) {
    ++CurOperateIndex;
    // With 3 operations the index goes 0, 1, 2; the third call reaches 3, opens the next round at
    // index 0 and uploads the scores.
    if (CurOperateIndex < operations) return;
    ++CurRoundIndex;
    CurOperateIndex = 0;
    UploadExamRecord();
}

void ReloadableMiniGame::UploadExamRecord() {
    for (const auto& [id, value] : examRecordPerRound) {
        const bool right = value == 0;
        if (right) ++totalCorrectNum;
        else ++totalWrongNum;
        if (GameCtrl) GameCtrl->MarkCharacterScore(right, id, CurOperateIndex);
    }
}

// Entry i of ids belongs to choice i, with -1 for an empty one. The log line reads choices.size(),
// so it has to come before the move.
void ReloadableMiniGame::HandOutQuestion(std::vector<ChoiceData> choices, std::vector<int> ids, const QL::Character& asked, int answerSlot) {
    MiniGameLog::Log("MiniGameActivity", "round " + std::to_string(CurRoundIndex + 1) + " of " + std::to_string(GameCtrl->RoundList.size()) +
                                          ", operation " + std::to_string(CurOperateIndex + 1) + ": asks " + asked.CharacterName +
                                          " (" + std::to_string(asked.ID) + "), the answer in slot " + std::to_string(answerSlot + 1) +
                                          " of " + std::to_string(choices.size()));
    SceneControlData data;
    data.mChoiceList = std::move(choices);
    data.RoundIndex = CurRoundIndex;
    data.OperateIndex = CurOperateIndex;
    data.OperateCount = OperationsOfRound();
    data.GameCtrl = GameCtrl;
    if (sceneCtrl) sceneCtrl->SetSceneData(data);
    if (auto* exam = Exam()) {
        exam->SetExamCharacterID(asked.ID);
        exam->SetExamCharacterIDList(std::move(ids));
    }
}

float ReloadableMiniGame::Scoring() {
    // Three characters right and one wrong give 0.75; the casts avoid integer division.
    return static_cast<float>(totalCorrectNum) / static_cast<float>(totalCorrectNum + totalWrongNum);
}

}  // namespace TB::QL::Minigame
