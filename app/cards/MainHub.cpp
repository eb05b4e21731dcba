#include "app/cards/MainHub.h"

#include <memory>

#include "app/cards/MainHubInputBlocker.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Cards {

MainHubInputBlocker& MainHub::InputBlocker() {
    static std::unique_ptr<MainHubInputBlocker> blocker;
    static const engine::StaticStateReset reset("TB::QL::Cards::MainHub::InputBlocker", [] { blocker.reset(); });
    if (!blocker) blocker = std::make_unique<MainHubInputBlocker>(InputBlockerMaxNumber);
    return *blocker;
}

bool MainHub::IsAllowToInteract() { return !InputBlocker().IsBlocked(); }

}  // namespace TB::QL::Cards
