/*
 * Readies the star balloon for its burst, waking the animator's object before the base class plays
 * the effect.
 */
#include "app/lesson/BigRewardBalloon.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void BigRewardBalloon::PlayExplodeEffect() {
    if (animator && !animator->gameObject()->activeSelf()) animator->gameObject()->SetActive(true);
    if (starBalloon) starBalloon->SetActive(false);
    RewardBalloon::PlayExplodeEffect();
}

}  // namespace TB::QL::Lesson
