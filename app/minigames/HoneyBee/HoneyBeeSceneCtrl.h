#pragma once

#include <vector>

#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/HoneyBee/HoneyBeeAttachActivity.h"
#include "app/minigames/HoneyBee/HoneyBeeChoice.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Minigame {

// The honey-bee game's meadow: five flower boards, each with its bee. A round puts its characters
// on boards drawn at random and sends their bees in; the others stay hidden and at home.
class HoneyBeeSceneCtrl : public BaseSceneControl {
public:
    static constexpr int ChoiceCount = 5;
    engine::Ref<HoneyBeeAttachActivity> attachGame;

    // The board each character of the round went to (choice index by character index).
    const std::vector<int>& Deal() const { return _deal; }

    void SetSceneData(const SceneControlData& data) override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

private:
    engine::Routine corStartGame();
    engine::Routine corEndGame();
    HoneyBeeChoice* Choice(size_t i) const;

    std::vector<int> _deal;

    ENGINE_DERIVED_FIELDS(BaseSceneControl, attachGame)
};

}  // namespace TB::QL::Minigame
