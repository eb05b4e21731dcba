/*
 * Turns a lesson id into its chapter's two package directories; lesson 8 gives (8 - 1) / 7 + 1 =
 * 2, so "Lesson Pack 02".
 */
#include "app/downloads/CardsAccessibilityChecker.h"

#include "app/downloads/LessonAssetsPathUtil.h"

namespace TB::QL {

std::vector<std::string> CardsAccessibilityChecker::GetPrepareAssetsPathByLessonId(int lessonId) const {
    const int chapter = ChapterOfLesson(lessonId);
    return {LessonAssetsPathUtil::GetWordVisualDirectory(chapter, false),
            LessonAssetsPathUtil::GetWordVODirectory(chapter, false)};
}

}  // namespace TB::QL
