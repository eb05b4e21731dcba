#pragma once

#include "app/minigames/ReloadableMiniGame.h"
#include "app/minigames/TapActivity.h"

namespace TB::QL::Minigame {

// A tap game that shows all of a round's characters at once, one per tap object, and asks them
// one operation after another: the characters already asked this round leave their slots empty.
class ReloadableTapAll : public ReloadableMiniGame {
public:
    TapActivity* TheTapActivity();
    void refreshSceneData() override;
    void onGameStarted() override;
    void UpdateRoundOperate() override;
    // The operations a round asks: its OperateNum, no more than it has characters and tap objects.
    int OperationsOfRound() override;

private:
    engine::Ref<TapActivity> _tapActivity;

    ENGINE_DERIVED_FIELDS(ReloadableMiniGame)
};

}  // namespace TB::QL::Minigame
