#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/LessonConfigs.h"
#include "app/data/LessonFlowData.h"
#include "app/core/LessonType.h"

namespace TB::QL::Lesson {

class LessonTester;

// Resolves a lesson into its sector plan: which sector templates run, in which order, with which
// characters. The plan follows the lesson's type, its index within the type and its phase in the
// catalogue: Phase1 lessons have one template per character, Phase2 lessons one for the whole
// lesson, Phase3 lessons one generic sector per type; comprehensive and practice lessons have
// rules of their own. The remote-content side asks the same addresses to fetch a lesson's packs.
// Main thread only (it reads the catalogue and the run-time data).
class LessonFlowDataCreator {
public:
    static constexpr const char* LessonSectorPath = "Lesson/LessonSectors/";
    // Comprehensive lessons from this index on have two sectors that cover all their characters.
    static constexpr int ComprehensiveAdvanceStartIndex = 19;
    static constexpr const char* PracticeIntroPath = "Lesson/LessonSectors/Practice/General/Practice_Intro";

    // The plan of the lesson about to run: a pending character review (which it clears), else the
    // scene's LessonTester in the editor test mode, else the catalogue's lesson currentLessonId.
    LessonFlowData DecideLessonFlowData(int currentLessonId, bool isInEditorTest);
    // One entry per sector of the lesson; sectorNumbers (1-based) pick Phase1 sectors for tests.
    std::vector<SectorLoadData> GetNormalLessonSectorData(int lessonId,
                                                          const std::optional<std::vector<int>>& sectorNumbers);
    // The one sector that reviews characterId of the lesson `info`.
    SectorLoadData GetCharacterReviewSectorData(const LessonInfo& info, LessonPhase phase, int characterId);
    std::vector<SectorLoadData> GetTesterLessonSectorData(LessonTester& tester);
    std::vector<SectorLoadData> GetComprehensiveLoadData(int lessonIndex);
    // Sector n (1-based) of a practice lesson: the intro, a game of five characters, or the ending.
    SectorLoadData GetPracticeLoadData(const LessonInfo& info, int sectorNumber);
    // The number of the practice ending sector.
    int GetPracticeEndSectorIndex(int lessonIndex) const { return lessonIndex == 1 ? 8 : 9; }

    // "Lesson/LessonSectors/Lesson/Lesson_12/Lesson_12-3"
    static std::string GetPhase1SectorPrefabPath(LessonType lessonType, int lessonIndex, int sectorNumber);
    // "Lesson/LessonSectors/Lesson/Lesson_12/Lesson_12"
    static std::string GetPhase2SectorPrefabPath(LessonType lessonType, int lessonIndex);
    std::string GetPhase3SectorPrefabPath(LessonType lessonType) const;
    // The address of sector n of the catalogue's lesson (type, index); for the remote content.
    std::string GetLessonSectorPrefabPath(LessonType lessonType, int lessonIndex, int sectorNumber);
};

}  // namespace TB::QL::Lesson
