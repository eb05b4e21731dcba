#pragma once

#include <string>

#include "app/core/LessonType.h"
#include "app/data/LessonConfigs.h"

namespace TB::QL::Lesson {

// How a lesson resolves into sector templates: for now the sector addresses, which the package
// rules ask for.
class LessonFlowDataCreator {
public:
    static constexpr const char* LessonSectorPath = "Lesson/LessonSectors/";

    // "Lesson/LessonSectors/<Type>/<Type>_<index>/<Type>_<index>-<sector>".
    static std::string GetPhase1SectorPrefabPath(LessonType type, int lessonIndex, int sectorNumber);
    // "Lesson/LessonSectors/<Type>/<Type>_<index>/<Type>_<index>".
    static std::string GetPhase2SectorPrefabPath(LessonType type, int lessonIndex);
    static std::string GetPhase3SectorPrefabPath(LessonType type);
    // The number of a practice's ending sector: 8 for practice 1, 9 for every other.
    static int GetPracticeEndSectorIndex(int lessonIndex);
    // A practice's sector n (1-based): the intro, game n - 1, or the ending.
    static std::string GetPracticeSectorPath(int lessonIndex, int sectorNumber);
    // The address of one sector of the catalogue's lesson (type, index), by its phase.
    static std::string GetLessonSectorPrefabPath(LessonType type, int lessonIndex, int sectorNumber);
};

}  // namespace TB::QL::Lesson
