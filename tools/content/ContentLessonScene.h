#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The built-in files of the lesson scene: its content (the Lesson controller with its lesson
// utilities, background loader and the two mascots' holders, Lesson/LessonScene) and the empty
// background the Phase1 lessons pin from the package (Lesson/Background/None), which the built-in
// catalogue names. The same run always gives the same bytes.
struct ContentLessonScene {
    struct File {
        std::string path;  // the resource path; the file adds ".prefab.json"
        std::string text;
    };
    static std::vector<File> Build();
    // The in-package pin's resource path.
    static constexpr const char* PinnedBackground = "Lesson/Background/None";
};

}  // namespace QuilloraContent
