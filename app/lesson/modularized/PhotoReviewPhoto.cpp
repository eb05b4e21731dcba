/*
 * Plays the frame's effect, or nothing without an effect player.
 */
#include "app/lesson/modularized/PhotoReviewPhoto.h"

namespace TB::QL::Lesson::Modularized {

void PhotoReviewPhoto::PlayEffect() {
    if (_effectPlayer) _effectPlayer->Play();
}

}  // namespace TB::QL::Lesson::Modularized
