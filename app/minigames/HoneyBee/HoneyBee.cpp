/*
 * Prepares each round's data and keeps its counts. refreshSceneData gives the same characters to
 * the attach activity as ids and to the scene as choices. The activity reports each attached bee
 * through onCorrectMatch, which moves CurOperateIndex on, and UpdateRoundOperate goes to the next
 * round and sets that index back to 0.
 */
#include "app/minigames/HoneyBee/HoneyBee.h"

#include <string>

#include <algorithm>
#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

void HoneyBee::Initialize() {
    ReloadableMiniGame::Initialize();
    if (auto* attach = AttachActivity()) attach->onCorrectMatch = [this] { onCorrectMatch(); };
}

void HoneyBee::refreshSceneData() {
    const auto* round = curRound();
    if (!round) return;
    SceneControlData data;
    std::vector<int> ids;
    std::string asked;
    for (const auto* character : round->CharacterList) {
        // A null character enters neither list, so choice i and id i stay the same character,
        // which the attach activity's matching by index needs.
        if (!character) continue;
        data.mChoiceList.push_back({true, character});
        ids.push_back(character->ID);
        asked += (asked.empty() ? "" : " ") + character->CharacterName;
    }
    MiniGameLog::Log("MiniGameActivity", "round " + std::to_string(CurRoundIndex + 1) + " of " + std::to_string(GameCtrl ? GameCtrl->RoundList.size() : 0) +
                                          ": asks " + asked);
    data.RoundIndex = CurRoundIndex;
    data.OperateIndex = CurOperateIndex;
    data.OperateCount = static_cast<int>(ids.size());
    data.GameCtrl = GameCtrl;
    if (auto* attach = AttachActivity()) attach->SetExamCharacterIDList(ids);
    if (sceneCtrl) sceneCtrl->SetSceneData(data);
}

void HoneyBee::onCorrectMatch() {
    ++CurOperateIndex;
    RefreshProgressBar();
}

void HoneyBee::UpdateRoundOperate() {
    ++CurRoundIndex;
    CurOperateIndex = 0;
    UploadExamRecord();
}

// The record grows while the ids are walked, so a character asked twice in a round still gets one
// entry here.
void HoneyBee::onGameStarted() {
    if (auto* attach = AttachActivity()) attach->ToggleEnable(true);
    ReloadableMiniGame::onGameStarted();
    // Every bee of the round is a question: each character is scored, right unless a drop of its
    // bee went wrong.
    if (auto* attach = AttachActivity())
        for (const int id : attach->ExamCharacterIDList())
            if (std::none_of(examRecordPerRound.begin(), examRecordPerRound.end(), [id](const auto& entry) { return entry.first == id; }))
                examRecordPerRound.emplace_back(id, 0);
}

}  // namespace TB::QL::Minigame
