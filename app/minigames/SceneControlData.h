#pragma once

#include <vector>

#include "app/minigames/ChoiceRenderer.h"

namespace TB::QL {
class MiniGameCtrl;
}

namespace TB::QL::Minigame {

// One question of a game as its scene controller receives it: the choices in slot order and
// where in the run it stands.
class SceneControlData {
public:
    std::vector<ChoiceData> mChoiceList;
    int RoundIndex = 0;
    int OperateIndex = 0;
    // The questions the game asks in this round; 0 takes the round's configured OperateNum.
    int OperateCount = 0;
    MiniGameCtrl* GameCtrl = nullptr;

    // The characters of round RoundIndex; empty when the run has no such round.
    std::vector<const QL::Character*> CharacterList() const;
    // The asked character; none past the round's list.
    const QL::Character* mCharacter() const;
    bool IsLastRound() const;
    bool IsLastOperation() const;
};

}  // namespace TB::QL::Minigame
