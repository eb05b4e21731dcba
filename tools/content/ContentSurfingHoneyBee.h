#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The surfing game's template (Nubo on his board along a course of sea scenes, answer buoys rising
// out of the water) and the honey-bee game's (a meadow of five flower boards and five bees), both
// in the downloadable games' pack.
struct ContentSurfingHoneyBee {
    // As many buoys as a round may deal choices: the character and up to three others.
    static constexpr int ButtonCount = 4;
    // World places of the answer buoys once they have risen, left to right.
    static constexpr float ButtonX[ButtonCount] = {-1.2f, 1.2f, 3.6f, 6.0f};
    static constexpr float ButtonY = -2.6f;
    static constexpr float ButtonDownY = -6.4f;
    // One course scene is one screen wide.
    static constexpr float SceneWidth = 16.0f;

    static constexpr int BeeCount = 5;
    // World places of the flower boards, left to right.
    static constexpr float BoardX[BeeCount] = {-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
    static constexpr float BoardY = -3.0f;
    // The bees' homes off the left edge; each flies in 14 units to the right, to two columns at
    // x -5.5 and -3.5. Bees stand nearer the camera than the boards, so a touch on a bee over a
    // board takes the bee.
    static constexpr float BeeHomeX[BeeCount] = {-19.5f, -17.5f, -19.5f, -17.5f, -19.5f};
    static constexpr float BeeHomeY[BeeCount] = {2.6f, 1.6f, 0.6f, -0.4f, -1.4f};
    static constexpr float BeeZ = -1.0f;

    // The games' templates by their pack addresses.
    static std::vector<ContentMiniGames::File> Bundled();
};

}  // namespace QuilloraContent
