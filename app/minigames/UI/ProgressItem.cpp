/*
 * Draws one star's fill, draw order and frame piece, and plays its effect and sound when the share
 * changes.
 */
#include "app/minigames/UI/ProgressItem.h"

#include <algorithm>

#include "TBFramework/common/GeneralSoundPlayer.h"

namespace TB::QL::Minigame {

void ProgressItem::SetPercent(float share) {
    // Repeating a share stays silent, so a refresh of the whole column sounds only for changed
    // stars. Going to 0 is silent too, but a later return to 1 plays again.
    if (share != 0.0f && share != oldValue) {
        if (starEffect) {
            // A hidden effect starts by itself when it is shown.
            if (starEffect->gameObject()->activeSelf()) {
                starEffect->Play();
            } else {
                starEffect->gameObject()->SetActive(true);
            }
        }
        Common::GeneralSoundPlayer::PlaySound(CompleteStarSound);
    }
    if (mask) mask->SetLocalScale({1.0f, std::clamp(share, 0.0f, 1.0f), 1.0f});
    oldValue = share;
}

void ProgressItem::SetSortingOrder(int index) {
    if (contentSortingGroup) contentSortingGroup->SetSortingOrder(index);
}

void ProgressItem::SetBackground(bool isTop, bool isBottom) {
    if (_topBackground) _topBackground->SetActive(isTop);
    if (_bottomBackground) _bottomBackground->SetActive(isBottom);
    if (_normalBackground) _normalBackground->SetActive(!isTop && !isBottom);
}

}  // namespace TB::QL::Minigame
