#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The lesson backgrounds of the sample content: flat vector scenes (sky, ground and the place's
// own shapes) drawn as SVG documents and carried inside each background's prefab file, so the
// art travels with the remote pack, and Beach_01 among them, which the package rules name. The same run always gives the same bytes.
struct ContentBackgrounds {
    // The common pack every downloadable lesson needs.
    static constexpr const char* PackName = "lesson-common";

    struct File {
        std::string path;  // "Lesson/Background/Farm_01" (the resource path; the file adds ".prefab.json")
        std::string text;
    };
    static std::vector<File> Build();
};

}  // namespace QuilloraContent
