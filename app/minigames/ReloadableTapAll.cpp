/*
 * Spreads a round's characters over the tap objects slot for slot, so the index of the current
 * operation is also the slot of the right answer. A refresh builds the choices with a parallel
 * list of IDs, tells the activity which tap object is correct, and then hands the question out.
 * The same activity lookup supplies the object count that limits a round's operations.
 */
#include "app/minigames/ReloadableTapAll.h"

#include <algorithm>

#include "app/minigames/MiniGameCtrl.h"
#include "app/minigames/MiniGameLog.h"

namespace TB::QL::Minigame {

TapActivity* ReloadableTapAll::TheTapActivity() {
    if (!_tapActivity) _tapActivity = dynamic_cast<TapActivity*>(gameActivity.get());
    return _tapActivity.get();
}

void ReloadableTapAll::refreshSceneData() {
    const auto* round = curRound();
    auto* tap = TheTapActivity();
    if (!round || !tap) return;
    const auto& characters = round->CharacterList;
    std::vector<ChoiceData> choices;
    std::vector<int> ids;
    const QL::Character* asked = nullptr;
    for (size_t i = 0; i < tap->TheChooseList.size(); ++i) {
        const int slot = static_cast<int>(i);
        ChoiceData choice;
        // With CurOperateIndex 2, four characters and five objects, slots 0 and 1 stay empty, slot
        // 2 is correct, slot 3 is a wrong answer and slot 4 is empty with ID -1.
        if (i < characters.size() && slot >= CurOperateIndex) {
            choice.Character = characters[i];
            choice.IsCorrect = slot == CurOperateIndex;
            if (choice.IsCorrect) asked = characters[i];
        }
        ids.push_back(choice.Character ? choice.Character->ID : -1);
        choices.push_back(choice);
    }
    tap->CorrectTap = CurOperateIndex >= 0 && CurOperateIndex < static_cast<int>(tap->TheChooseList.size())
                          ? tap->TheChooseList[static_cast<size_t>(CurOperateIndex)]
                          : engine::Ref<TapObject>();
    if (asked) HandOutQuestion(std::move(choices), std::move(ids), *asked, CurOperateIndex);
}

void ReloadableTapAll::onGameStarted() {
    MiniGameLog::Log("MiniGameActivity", "gameStart" + std::to_string(CurRoundIndex) + "," + std::to_string(CurOperateIndex));
    ReloadableMiniGame::onGameStarted();
}

int ReloadableTapAll::OperationsOfRound() { return OperationsFor(TheTapActivity() ? TheTapActivity()->TheChooseList.size() : 0); }

void ReloadableTapAll::UpdateRoundOperate() { NextOperation(OperationsOfRound()); }

}  // namespace TB::QL::Minigame
