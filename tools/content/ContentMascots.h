#pragma once

#include <string>
#include <vector>

namespace QuilloraContent {

// The lesson mascots of the sample content, one figure per animal type, each a prefab at the
// address the package rules give it ("Lesson/Animals/Tobrik"): a LessonAnimal (a LessonTobrik
// with its camera prop for Tobrik) over parts drawn as small SVG pictures (feet, body, arms,
// head, eyes, mouth), its slots' attach points, a sound player for its sound list, and an
// Animator whose controller, carried in the file, holds every state the lessons play (the
// general animations, the hints seated and standing, the photo states, waiting on "Waiting" and
// "RandomSeed", and a close-up layer that talks). The same run always gives the same bytes.
struct ContentMascots {
    struct File {
        std::string path;  // "Lesson/Animals/Tobrik" (the file adds ".prefab.json")
        std::string text;
    };
    static std::vector<File> Build();
};

}  // namespace QuilloraContent
