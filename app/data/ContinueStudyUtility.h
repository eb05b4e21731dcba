#pragma once

namespace TB::QL {

// Whether entering a lesson resumes a partly learned one, and with which character. The
// navigation into a lesson sets both values; the lesson reads them when it sets up.
// Main thread only.
class ContinueStudyUtility {
public:
    static bool InResumeMode;
    // -1 for none.
    static int ContinueStudyCharacterId;

    // True for a main or comprehensive lesson beyond the learned lesson of which some but not
    // all characters are learned.
    static bool IsLessonNeedResume(int lessonId);
    // selectCharacterId when the lesson's state has reached Learn and it is a single-character
    // lesson of the catalogue; else -1.
    static int GetContinueStudyCharacterId(int lessonId, int selectCharacterId);
};

}  // namespace TB::QL
