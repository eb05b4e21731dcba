#pragma once

#include <set>
#include <string>
#include <vector>

#include "ContentModularized.h"

namespace QuilloraContent {

// The comprehensive lessons that close each chapter with its radicals: one sector (an intro, the
// radical board, the chest scene), the radical template (the radical met and attached to the
// characters that contain it, then a main flow over its sub-characters), and per lesson its
// configuration and the assets of each radical and sub-character, each with its addressable key.
struct ContentComprehensive {
    using File = ContentModularized::File;
    static constexpr const char* SectorPath = "Lesson/LessonSectors/ComprehensiveModularized/General/ComprehensiveModularizedSector";
    static constexpr const char* RadicalModulePath = "Lesson/LessonSectors/ComprehensiveModularized/General/RadicalModule";
    // World places: the board's elements (x; y), the attach scene's area and its row of items.
    static constexpr float ElementX[3] = {-4.0f, 0.0f, 4.0f};
    static constexpr float ElementY = 0.0f;
    static constexpr float AreaX = 3.5f, AreaY = 1.5f;
    static constexpr float ItemX[3] = {-4.0f, 0.0f, 4.0f};
    static constexpr float ItemY = -2.6f;

    struct Radical {
        std::string text;
        std::vector<std::string> correct;  // the chapter's characters that contain it
        std::vector<std::string> jams;     // others of the chapter
    };
    // The shared sector and radical template.
    static std::vector<File> General();
    // One lesson's configuration and assets; `pictures` the content's pictures.
    static std::vector<File> Build(int lessonIndex, const std::vector<Radical>& radicals, const std::set<std::string>& pictures);
};

}  // namespace QuilloraContent
