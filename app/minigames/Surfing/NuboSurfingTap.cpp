#include "app/minigames/Surfing/NuboSurfingTap.h"

#include <algorithm>

#include "app/utils/MathTools.h"

namespace TB::QL::Minigame {

void NuboSurfingTap::onGameEnd() {
    UpdateRoundOperate();
    RefreshProgressBar();
    if (!IsFinish()) restartGame();
}

void NuboSurfingTap::ShuffleData(std::vector<ChoiceData>& choices) {
    // Blank buttons stay hidden, so they go to the end where no character is looked for.
    const auto blanks = std::stable_partition(choices.begin(), choices.end(), [](const ChoiceData& choice) { return choice.Character != nullptr; });
    QL::Utils::MathTools::DoShuffle(std::span<ChoiceData>(choices.begin(), blanks));
}

}  // namespace TB::QL::Minigame
