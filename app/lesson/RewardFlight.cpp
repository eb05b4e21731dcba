/*
 * Holds the tweens that carry the reward items, either past the screen in two legs or to the
 * camera's height.
 */
#include "app/lesson/RewardFlight.h"

#include "app/lesson/FlyUpItem.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void RewardFlight::Rise(FlyUpItem* item, float delay, float direction) {
    const float riseTime = engine::Random::Range(MinRiseTime, MaxRiseTime);
    engine::Ref<FlyUpItem> self(item);
    const float startY = item->transform()->localPosition().y;
    // From y -10 with direction 1 and 4.5 s, the item reaches 5, reports its finish, then goes on
    // to 10 in 1.5 s.
    tween::LocalMoveY(item->transform(), startY + direction * RiseHeight, riseTime)
        .SetDelay(delay)
        .OnComplete([self, direction, riseTime] {
            if (!self) return;
            self->FlyFinished();
            // The finish callback may have destroyed the item, so the reference is tested again.
            if (!self) return;
            const float y = self->transform()->localPosition().y;
            tween::LocalMoveY(self->transform(), y + direction * RiseHeight / 3.0f, riseTime / 3.0f);
        });
}

void RewardFlight::Float(FlyUpItem* item, float delay) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the item heads for world y 0.
    const float centreY = camera ? camera->transform()->position().y : 0.0f;
    tween::MoveY(item->transform(), centreY, FloatTime).SetDelay(delay);
}

}  // namespace TB::QL::Lesson
