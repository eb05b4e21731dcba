#pragma once

#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// Whether an animal standing at a point is seen: some camera renders its layer and the
// animal's box (half size ANIMAL_HALF_SIZE, standing on the point) overlaps that camera's view.
// Main thread only.
class AnimalsInScreenChecker {
public:
    static constexpr float ANIMAL_HALF_WIDTH = 2.2f;
    static constexpr float ANIMAL_HALF_HEIGHT = 3.2f;

    bool IsInScreen(const engine::Vector3& position, int layer) const;
};

}  // namespace TB::QL::Lesson
