/*
 * Prepares each round's deal and keeps the run's progress and record. refreshSceneData turns the
 * current round into scene data, Initialize hooks the judge's two callbacks, and
 * UpdateRoundOperate moves to the next round, resets the pair count and uploads the record. A
 * match and a correct mark arrive separately: onMatch advances the progress, while the mark only
 * adds to examRecordPerRound.
 */
#include "app/minigames/MemoryChallenge/MemoryChallenge.h"

#include <algorithm>

#include "app/analytics/QLAnalytics.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"
#include "app/minigames/MiniGameCtrl.h"
#include "app/utils/MathTools.h"

namespace TB::QL::Minigame {

void MemoryChallenge::Initialize() {
    ReloadableMiniGame::Initialize();
    if (auto* game = dynamic_cast<MemoryChallengeGame*>(gameActivity.get())) {
        game->OnMatchCorrect = [this] { onMatch(); };
        // A found pair is the round's record of its character: right, once.
        game->SetMarkCorrect([this](int id) {
            const bool known = std::any_of(examRecordPerRound.begin(), examRecordPerRound.end(), [id](const auto& entry) { return entry.first == id; });
            if (!known) examRecordPerRound.emplace_back(id, 0);
        });
    }
}

void MemoryChallenge::refreshSceneData() {
    const auto* round = curRound();
    if (!round) return;
    const int n = static_cast<int>(round->CharacterList.size());
    std::vector<ChoiceData> choices;
    std::vector<int> ids;
    // The shuffled numbers are folded onto the n characters: with n = 3, 1 and 4 both give
    // CharacterList[1], so each entry is dealt twice.
    for (int e : Utils::MathTools::Shuffle(2 * n)) {
        const auto* character = round->CharacterList[static_cast<size_t>(e < n ? e : e - n)];
        choices.push_back({false, character});
    }
    for (const auto* character : round->CharacterList)
        if (character) ids.push_back(character->ID);
    SceneControlData data;
    data.mChoiceList = std::move(choices);
    data.RoundIndex = CurRoundIndex;
    data.OperateIndex = CurOperateIndex;
    data.OperateCount = n;
    data.GameCtrl = GameCtrl;
    if (sceneCtrl) sceneCtrl->SetSceneData(data);
    if (auto* exam = Exam()) exam->SetExamCharacterIDList(std::move(ids));
    // Both indices count from zero here and are sent counting from one.
    QLAnalytics::UpdateMiniGameData(CurRoundIndex + 1, CurOperateIndex + 1);
}

void MemoryChallenge::onMatch() {
    ++CurOperateIndex;
    RefreshProgressBar();
}

void MemoryChallenge::UpdateRoundOperate() {
    ++CurRoundIndex;
    CurOperateIndex = 0;
    UploadExamRecord();
}

}  // namespace TB::QL::Minigame
