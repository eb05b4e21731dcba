#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The flip-book clips of the sample lessons and the props that play them: a spinning star
// (Animations/Props/StarSpin, with a sparkle frame held at half the rate) as a clip file with
// its vector frames, and the star prop a later lesson's sector places in its upper corner. The
// same run always gives the same bytes.
struct ContentFlipBooks {
    struct File {
        std::string path;  // under the content folder ("Resources/...")
        std::string text;
    };
    static std::vector<File> Build();
    // The prop object of a sector file: the star, playing its clip from its start.
    static nlohmann::ordered_json StarProp();
    // Lessons from this index on show the star.
    static constexpr int FirstLesson = 3;
};

}  // namespace QuilloraContent
