#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LessonType.h"
#include "engine/core/Ref.h"

namespace TB::QL {

namespace Lesson {
class LessonSectorBase;
class LessonUtils;
}  // namespace Lesson

// How a lesson's sectors reach the scene.
enum class SectorLoadType {
    // Each sector's template is instantiated from its content address.
    Path = 0,
    // Each sector is an object already in the scene.
    Reference = 1,
    // One sector reviews one character; loaded like Path.
    CharacterReview = 2,
};

// One sector of a lesson's plan: its template's content address (or the sector object already in
// the scene) and the characters it teaches. A 0 in CharacterArray marks a position without a
// character: a review sector runs only the part of the reviewed position.
struct SectorLoadData {
    std::string Path;
    engine::Ref<Lesson::LessonSectorBase> Reference;
    std::vector<int32_t> CharacterArray;
    std::optional<int32_t> ReviewCharacterIndex;
};

// A lesson's sector plan, in the order the sectors run.
struct LessonFlowData {
    SectorLoadType Type = SectorLoadType::Path;
    bool IsFirstTime = false;
    int32_t LessonId = 0;
    TB::QL::LessonType LessonType = TB::QL::LessonType::Lesson;
    int32_t LessonIndex = 0;
    std::vector<SectorLoadData> SectorDataList;
};

// What one sector receives before it is instantiated; the lesson scene builds it from the
// sector's SectorLoadData.
struct SectorRunData {
    TB::QL::LessonType LessonType = TB::QL::LessonType::Lesson;
    int32_t LessonIndex = 0;
    std::vector<int32_t> CharacterArray;
    std::optional<int32_t> ReviewCharacterIndex;
    engine::Ref<Lesson::LessonUtils> Utils;
    std::string BGM;
    bool IsFirstTime = false;
};

}  // namespace TB::QL
