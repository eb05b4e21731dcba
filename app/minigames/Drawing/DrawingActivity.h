#pragma once

#include <vector>

#include "app/minigames/BlockGame.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/WordChoice.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// A tap activity of the drawing game that waits for its block puzzle: once the puzzle reports
// finished, its word choices show. It wires no tap objects and leaves the tap activity's own
// interactable state alone, so taps are judged by a tap activity beside it.
class DrawingActivity : public TapActivity {
public:
    std::vector<engine::Ref<WordChoice>> wordList;
    engine::Ref<Minigame::BlockGame> BlockGame;
    bool isEnable = false;
    bool isInteractable = false;
    int curIndex = 0;

protected:
    void Initialize() override {}
    void DoStart() override;
    void DoToggleEnable(bool flag) override { isEnable = flag; }
    void DoFinish() override;
    void Update() override;

private:
    ENGINE_DERIVED_FIELDS(TapActivity, wordList, BlockGame)
};

}  // namespace TB::QL::Minigame
