#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Challenge {

// A challenge lesson's teaching-board pictures (vector pictures by resource path), one per
// character in the lesson's character order.
struct LessonModularizedChallengeData {
    std::vector<engine::AssetRef> teachingBoardPhotos;
};
ENGINE_JSON_RECORD(LessonModularizedChallengeData, teachingBoardPhotos)

// A challenge lesson's configuration asset: the root component of the content file at the
// lesson's challenge configuration address.
class LessonModularizedChallengeDataHolder : public engine::Behaviour {
public:
    LessonModularizedChallengeData data;

private:
    ENGINE_FIELDS(data)
};

}  // namespace TB::QL::Lesson::Challenge
