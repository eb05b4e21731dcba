#pragma once

#include <vector>

#include "app/minigames/ReloadableMultipleChoose.h"
#include "app/minigames/TapActivity.h"

namespace TB::QL::Minigame {

// The dancing game's round: its characters go onto the buttons in a fresh random order at the
// round's first operation and stay there; each operation asks the next of them.
class ReloadableDancing : public ReloadableMultipleChoose {
public:
    static constexpr const char* TooFewCharacters =
        "跳舞机的每轮操作数(汉字数) 不得少于6个, 检查难度配置!\r\nCharacterList.Count should not be less than 6, check difficulty setting.";

    // Button i holds the round's character at permutation[i].
    std::vector<int> permutation;

    TapActivity* TheTapActivity();
    void refreshSceneData() override;
    void UpdateRoundOperate() override;
    // Its OperateNum, no more than it has characters and buttons.
    int OperationsOfRound() override;

private:
    engine::Ref<TapActivity> _tapActivity;

    ENGINE_DERIVED_FIELDS(ReloadableMultipleChoose)
};

}  // namespace TB::QL::Minigame
