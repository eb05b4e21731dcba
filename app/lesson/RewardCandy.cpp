/*
 * Sends a candy down through the shared flight move and swaps its picture for an effect and a
 * sound when it bursts.
 */
#include "app/lesson/RewardCandy.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/lesson/RewardBalloon.h"
#include "app/lesson/RewardFlight.h"
#include "engine/core/Random.h"

namespace TB::QL::Lesson {

void RewardCandy::FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) {
    FlyUpItem::FlyUp(delay, std::move(finish), std::move(explode));
    if (crakerSVG) crakerSVG->SetEnabled(true);
    // Direction -1 turns the rise into a fall: from y 10 to -5, where the finish comes, then on to
    // -10.
    RewardFlight::Rise(this, delay, -1.0f);
}

void RewardCandy::PlayExplodeEffect() {
    if (crakerSVG) crakerSVG->SetEnabled(false);
    if (effect) effect->Play();
    Common::GeneralSoundPlayer::PlaySound(RewardBalloon::ExplodeSound);
}

engine::Vector3 RewardCandy::GetRandomStartPosition(float screenWidth) {
    return {engine::Random::Range(-screenWidth, screenWidth), StartHeight, 0.0f};
}

}  // namespace TB::QL::Lesson
