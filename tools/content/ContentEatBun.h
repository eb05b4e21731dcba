#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The eat-bun game's template, in the downloadable games' pack: Nubo beside a steamer of buns,
// the mouth the buns are dragged to, the pinyin sign and its speaker button.
struct ContentEatBun {
    // One bun per choice: 1 + the largest WrongAnswerNum the game's difficulty levels ask.
    static constexpr int BunCount = 4;
    // The steamer's centre and its buns' places on it.
    static constexpr float SteamerX = -3.2f;
    static constexpr float SteamerY = -1.4f;
    static constexpr float BunX[BunCount] = {-1.3f, 1.3f, -1.3f, 1.3f};
    static constexpr float BunY[BunCount] = {1.2f, 1.2f, -1.2f, -1.2f};
    // Nubo's mouth, where the buns go.
    static constexpr float MouthX = 3.8f;
    static constexpr float MouthY = -1.1f;

    static std::vector<ContentMiniGames::File> Bundled();
};

}  // namespace QuilloraContent
