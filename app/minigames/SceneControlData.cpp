/*
 * Places one question in the run by looking it up in the controller's round list with RoundIndex
 * and OperateIndex. Nothing is cached, so each answer follows the controller's present list, and a
 * missing controller gives an empty or negative answer.
 */
#include "app/minigames/SceneControlData.h"

#include "app/minigames/MiniGameCtrl.h"

namespace TB::QL::Minigame {

std::vector<const QL::Character*> SceneControlData::CharacterList() const {
    if (!GameCtrl || RoundIndex < 0 || RoundIndex >= static_cast<int>(GameCtrl->RoundList.size())) return {};
    return GameCtrl->RoundList[static_cast<size_t>(RoundIndex)].CharacterList;
}

const QL::Character* SceneControlData::mCharacter() const {
    const auto list = CharacterList();
    if (OperateIndex < 0 || OperateIndex >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(OperateIndex)];
}

bool SceneControlData::IsLastRound() const { return GameCtrl && RoundIndex + 1 == static_cast<int>(GameCtrl->RoundList.size()); }

bool SceneControlData::IsLastOperation() const {
    if (!GameCtrl || RoundIndex < 0 || RoundIndex >= static_cast<int>(GameCtrl->RoundList.size())) return false;
    // A game that asks fewer questions than configured ends the round with its own last one.
    const int count = OperateCount > 0 ? OperateCount : GameCtrl->RoundList[static_cast<size_t>(RoundIndex)].DifficultyCfg.OperateNum;
    // With OperateNum 4 and OperateCount 0 the last index is 3; with OperateCount 2 it is 1.
    return OperateIndex + 1 == count;
}

}  // namespace TB::QL::Minigame
