#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The dancing game's template (a stage with six character buttons under the pinyin heart) and
// the balloon game's (four balloons drifting in a fenced sky beside the pinyin sign), both in the
// downloadable games' pack. The balloon game is the template of the bun-making type.
struct ContentMiniGamesIII {
    static constexpr int DanceButtonCount = 6;
    static constexpr float DanceButtonY = -3.45f;
    static constexpr float DanceButtonSpacing = 2.05f;
    static constexpr int BalloonCount = 4;
    static std::vector<ContentMiniGames::File> Bundled();
};

}  // namespace QuilloraContent
