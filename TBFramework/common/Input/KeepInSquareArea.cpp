/*
 * Clamps the object's position on each axis separately, writes it back in the space it was read
 * from and then raises the event.
 */
#include "TBFramework/common/Input/KeepInSquareArea.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace TBCommon {

void KeepInSquareArea::KeepInSquare() {
    engine::Transform* t = transform();
    engine::Vector3 position = local ? t->localPosition() : t->position();
    for (int i = 0; i < 3; ++i) {
        const float half = size[i] * 0.5f;
        // std::clamp needs low <= high, hence the absolute half: centre 1 with size -4 still gives
        // the range -1 to 3.
        position[i] = std::clamp(position[i], worldCenter[i] - std::abs(half), worldCenter[i] + std::abs(half));
    }
    if (local) {
        t->SetLocalPosition(position);
    } else {
        t->SetPosition(position);
    }
    if (!OnPositionCorrect.empty()) OnPositionCorrect.Invoke(this);
}

}  // namespace TBCommon
