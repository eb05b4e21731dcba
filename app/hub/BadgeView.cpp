/*
 * Stores the badge as seen before raising the change event, so handlers read the new state.
 */
#include "app/hub/BadgeView.h"

#include "app/hub/BadgeManager.h"

namespace TB::QL::MainHub {

void BadgeView::Start() {
    if (BadgeId.empty() || !BadgeManager::GetBadgeVisible(BadgeId)) return;
    BadgeManager::SetBadgeVisible(BadgeId, false);
    BadgeManager::UpdateBadgeIcon();
}

}  // namespace TB::QL::MainHub
