/*
 * Picks which of a lock template's two panels to use, judged by the screen's orientation at the
 * time of the call.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockOrientationSelector.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"

namespace TB::Base {

TBParentsLockBase* TBParentsLockOrientationSelector::GetParentsLock() {
    for (auto* panel : {_landscapeParentsLock, _portraitParentsLock}) {
        if (panel) panel->gameObject()->SetActive(false);
    }
    // Still inactive when returned, so the caller has to show it.
    return TBBaseOrientationController::Instance().IsLandscape() ? _landscapeParentsLock : _portraitParentsLock;
}

}  // namespace TB::Base
