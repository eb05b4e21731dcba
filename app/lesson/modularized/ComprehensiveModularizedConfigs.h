/*
 * Extends the base lesson configuration with two lists, the radicals' rows and their sub-character
 * records, and registers both as fields on top of the inherited ones.
 */
#pragma once

#include <vector>

#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

// The configuration asset of a comprehensive modularized lesson.
class ComprehensiveModularizedConfigs : public LessonModularizedConfigs {
public:
    // A row's position is the radical index that OnEnterRadicalFlow receives.
    std::vector<Modularized::RadicalModularizedExcelData> RadicalExcelData;
    std::vector<Modularized::RadicalSubCharacterData> RadicalSubCharacterData;

private:
    ENGINE_DERIVED_FIELDS(LessonModularizedConfigs, RadicalExcelData, RadicalSubCharacterData)
};

}  // namespace TB::QL::Lesson::Modularized
