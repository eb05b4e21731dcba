#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// Makes the task star where a reward flight ended.
class RewardStarController {
public:
    static constexpr const char* PrefabPath = "Utils/LearningTask/StarPrefab";

    // A copy of the star template under `parent` at the world point, its appear effect played;
    // null (logged) when the template is not there.
    static engine::Transform* GenerateStar(const engine::Vector3& point, engine::Transform* parent);
};

}  // namespace TB::QL::Lesson
