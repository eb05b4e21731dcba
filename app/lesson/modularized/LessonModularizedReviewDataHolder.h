#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

struct LessonModularizedReviewData {
    int characterId = 0;
    std::string word;
};
ENGINE_JSON_RECORD(LessonModularizedReviewData, characterId, word)

// A lesson's review configuration: which earlier characters are reviewed, each with a word.
class LessonModularizedReviewDataHolder : public engine::Behaviour {
public:
    std::vector<LessonModularizedReviewData> data;

private:
    ENGINE_FIELDS(data)
};

}  // namespace TB::QL::Lesson::Modularized
