#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The framing of the generated lessons from lesson index 3 on: the common intro, ending and
// balloon reward as templates, and the loader steps a sector places to take them in (the intro
// first in a lesson's first sector, the ending and the reward last in its last sector, where the
// skip controller finds them for the common ending).
struct ContentFraming {
    using Json = nlohmann::ordered_json;
    static constexpr const char* IntroPath = "Lesson/LessonSectors/Common/Intro";
    static constexpr const char* EndingPath = "Lesson/LessonSectors/Common/Ending";
    static constexpr const char* RewardPath = "Lesson/LessonSectors/Common/Reward";
    // The generated lessons of type Lesson framed so.
    static bool Framed(int lessonIndex) { return lessonIndex >= 3; }
    // World places of the ending's character places, on y = EndingRowY, left to right.
    static constexpr float EndingRowY = -0.5f;
    static constexpr float EndingSpacing = 3.0f;
    static constexpr int EndingPlaces = 5;

    struct File {
        std::string path;  // the resource path
        std::string text;
    };
    static std::vector<File> Templates();
    // The intro's loader with the sector's own pop-up items below it.
    static Json IntroStep();
    static Json EndingStep();
    static Json RewardStep();
};

}  // namespace QuilloraContent
