#pragma once

#include <vector>

#include "app/minigames/ReloadableTap.h"

namespace TB::QL::Minigame {

// The surfing game's round keeper: it deals the answer buttons with the characters first and the
// blank buttons last, and after the last round leaves the finish to the scene, whose closing
// sequence ends the game.
class NuboSurfingTap : public ReloadableTap {
public:
    void onGameEnd() override;
    void ShuffleData(std::vector<ChoiceData>& choices) override;
    void CallDoFinish() { DoFinish(); }

private:
    ENGINE_DERIVED_FIELDS(ReloadableTap)
};

}  // namespace TB::QL::Minigame
