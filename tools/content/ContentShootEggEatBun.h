#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The egg game's template (a stage of five egg slots behind a curtain, a blue parrot with a
// pinyin bubble and a sling at the bottom), in the downloadable games' pack, with its clips.
struct ContentShootEggEatBun {
    static constexpr int EggSlots = 5;
    // World places of the egg slots, left to right.
    static constexpr float EggX[EggSlots] = {-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
    static constexpr float EggY = -1.4f;

    // The games' templates by their pack addresses.
    static std::vector<ContentMiniGames::File> Bundled();
    // The clips and their drawings: path under the content folder, text.
    static std::vector<ContentMiniGames::File> Files();
};

}  // namespace QuilloraContent
