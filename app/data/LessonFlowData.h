#pragma once

#include <cstdint>
#include <vector>

#include "app/core/LessonType.h"

namespace TB::QL {

// One sector of a lesson's flow: the characters it teaches.
struct SectorLoadData {
    std::vector<int32_t> CharacterArray;
};

// A lesson's flow as the lesson resolves it into sectors; the rest of the record comes with the
// lesson flow itself.
struct LessonFlowData {
    int32_t LessonId = 0;
    TB::QL::LessonType LessonType = TB::QL::LessonType::Lesson;
    std::vector<SectorLoadData> SectorDataList;
};

}  // namespace TB::QL
