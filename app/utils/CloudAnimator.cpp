/*
 * Moves the clouds along their own x axis each frame and puts one outside the borders' world x
 * range back at the left border; unless both borders are set, clouds just drift on.
 */
#include "app/utils/CloudAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TB::QL::Common {

void CloudAnimator::Update() {
    velocity.x = speed;
    for (const auto& cloud : clouds) {
        if (!cloud) continue;
        cloud->Translate(velocity * engine::Time::deltaTime(), engine::Space::Self);
        if (!leftBoarder || !rightBoarder) continue;
        auto position = cloud->position();
        const float left = leftBoarder->position().x;
        if (position.x < left || position.x > rightBoarder->position().x) {
            // Only x changes, so the cloud keeps its height and depth.
            position.x = left;
            cloud->SetPosition(position);
        }
    }
}

}  // namespace TB::QL::Common
