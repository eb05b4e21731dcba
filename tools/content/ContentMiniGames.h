#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The game templates shipped with the app, each at its type's template address: for now the
// caterpillar game, a row of four caterpillars holding billboards under the asked pinyin.
struct ContentMiniGames {
    // World places of the caterpillars, left to right, on y = CaterpillarY.
    static constexpr float CaterpillarSpacing = 3.6f;
    static constexpr float CaterpillarY = -2.2f;
    static constexpr int CaterpillarCount = 4;

    struct File {
        std::string path;  // the resource path
        std::string text;
    };
    static std::vector<File> Templates();
    // The practice before a single character's game, a built-in template.
    static File Practice();
};

}  // namespace QuilloraContent
