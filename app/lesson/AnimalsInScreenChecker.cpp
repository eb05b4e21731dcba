/*
 * Tests an animal's box against the view rectangle of each camera that draws its layer, stopping
 * at the first overlap.
 */
#include "app/lesson/AnimalsInScreenChecker.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

bool AnimalsInScreenChecker::IsInScreen(const engine::Vector3& position, int layer) const {
    const int height = engine::Screen::height();
    // Guards the division by height and keeps the layer shift within 32 bits.
    if (height <= 0 || layer < 0 || layer > 31) return false;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    for (const auto* camera : engine::Camera::allCameras()) {
        if (!camera || (camera->cullingMask() & (1 << layer)) == 0) continue;
        const engine::Vector3 at = camera->transform()->position();
        const float size = camera->orthographicSize();
        // With size 5 and aspect 2, x may differ by less than 2.2 + 10 = 12.2, and the box centre,
        // 3.2 above the point, by less than 8.2 in y.
        if (std::fabs(position.x - at.x) < ANIMAL_HALF_WIDTH + size * aspect &&
            std::fabs(position.y + ANIMAL_HALF_HEIGHT - at.y) < size + ANIMAL_HALF_HEIGHT)
            return true;
    }
    return false;
}

}  // namespace TB::QL::Lesson
