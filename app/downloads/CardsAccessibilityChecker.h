#pragma once

#include <string>
#include <vector>

namespace TB::QL {

// Which downloadable packages a lesson needs: those of its chapter, seven lessons to a chapter.
class CardsAccessibilityChecker {
public:
    static constexpr int LessonsPerChapter = 7;

    static int ChapterOfLesson(int lessonId) { return (lessonId - 1) / LessonsPerChapter + 1; }
    // The word pictures and word voices of the lesson's chapter.
    std::vector<std::string> GetPrepareAssetsPathByLessonId(int lessonId) const;
};

// The packages of the practice mini-game.
class RemotePackageHelper {
public:
    // The practice game ships with the app: nothing to fetch.
    static std::vector<std::string> GetPractiseRequiredPackages() { return {}; }
};

}  // namespace TB::QL
