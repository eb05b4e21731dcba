#pragma once

#include "app/minigames/HoneyBee/HoneyBeeAttachActivity.h"
#include "app/minigames/ReloadableMiniGame.h"

namespace TB::QL::Minigame {

// The honey-bee game's round keeper: a round asks all its characters at once, one bee each, and
// the progress bar moves with every bee placed.
class HoneyBee : public ReloadableMiniGame {
public:
    HoneyBeeAttachActivity* AttachActivity() const { return dynamic_cast<HoneyBeeAttachActivity*>(gameActivity.get()); }

    void refreshSceneData() override;
    void onGameStarted() override;
    void UpdateRoundOperate() override;
    void onCorrectMatch();

protected:
    void Initialize() override;

private:
    ENGINE_DERIVED_FIELDS(ReloadableMiniGame)
};

}  // namespace TB::QL::Minigame
