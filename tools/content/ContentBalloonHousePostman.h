#pragma once

#include <vector>

#include "ContentMiniGames.h"

namespace QuilloraContent {

// The balloon-house game's template (a house hanging in the sky, four balloons rising under a
// pinyin sign) and the postman game's (a sorting station: a belt of four parcels, a robot arm over
// it and a small delivery robot), both in the downloadable games' pack, with their flip-book clips.
struct ContentBalloonHousePostman {
    static constexpr int BalloonCount = 4;
    // World places of the balloons as they float, left to right.
    static constexpr float BalloonX[BalloonCount] = {-0.9f, 1.5f, 3.9f, 6.3f};
    static constexpr float BalloonY[BalloonCount] = {0.7f, -0.5f, 0.7f, -0.5f};
    static constexpr int ParcelCount = 4;
    // World places of the parcels on the belt once it has stopped, left to right.
    static constexpr float ParcelX[ParcelCount] = {-3.9f, -1.3f, 1.3f, 3.9f};
    static constexpr float ParcelY = -2.2f;

    // The games' templates by their pack addresses.
    static std::vector<ContentMiniGames::File> Bundled();
    // The clips and their drawings: path under the content folder, text.
    static std::vector<ContentMiniGames::File> Files();
};

}  // namespace QuilloraContent
