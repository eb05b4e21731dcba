#pragma once

#include "app/minigames/ReloadableMiniGame.h"

namespace TB::QL::Minigame {

// The memory challenge's run: each round deals two cards of each of its characters in a random
// order; a round's operations are its pairs, and every character of a round is scored right once
// its pair is found.
class MemoryChallenge : public ReloadableMiniGame {
public:
    void refreshSceneData() override;
    void UpdateRoundOperate() override;
    void onMatch();

protected:
    void Initialize() override;

private:
    ENGINE_DERIVED_FIELDS(ReloadableMiniGame)
};

}  // namespace TB::QL::Minigame
