/*
 * Sends a firecracker up, or to the camera's height, through the shared moves, and swaps its
 * picture for an effect and a sound on a burst.
 */
#include "app/lesson/RewardFirecraker.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/lesson/RewardBalloon.h"
#include "app/lesson/RewardFlight.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void RewardFirecraker::FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) {
    FlyUpItem::FlyUp(delay, std::move(finish), std::move(explode));
    if (auto* fuse = GetComponentInChildren<Utils::EffectPlayer>(true)) {
        // Its object may be inactive in the content, so it is switched on before the effect plays.
        fuse->gameObject()->SetActive(true);
        fuse->Play();
    }
    if (crakerSVG) crakerSVG->SetEnabled(true);
    RewardFlight::Rise(this, delay, 1.0f);
}

// Unlike FlyUp, this starts no effect and leaves the picture's state as it is.
void RewardFirecraker::FlyToFloat(float delay, FinishCallback finish, ExplodeCallback explode) {
    FlyUpItem::FlyToFloat(delay, std::move(finish), std::move(explode));
    RewardFlight::Float(this, delay);
}

void RewardFirecraker::PlayExplodeEffect() {
    if (crakerSVG) crakerSVG->SetEnabled(false);
    if (effect) effect->Play();
    Common::GeneralSoundPlayer::PlaySound(RewardBalloon::ExplodeSound);
}

}  // namespace TB::QL::Lesson
