/*
 * Turns a start time and a length into whole seconds left, which the SMS buttons poll through
 * Refresh.
 */
#include "TBFramework/TBAccount/UI/TBAccountRetryCountdown.h"

#include "engine/core/Time.h"

namespace TB::Account::UI {

int TBAccountRetryCountdown::Now() { return static_cast<int>(engine::Time::unscaledTimeAsDouble()); }

void TBAccountRetryCountdown::Start(int seconds) {
    countdownTime = seconds;
    startTime = Now();
    isCountingDown = true;
}

TBAccountRetryCountdown::Step TBAccountRetryCountdown::Refresh() {
    if (!isCountingDown) return Step::Idle;
    // Started at 100 for 60 seconds, this gives 59 at 101 and reaches 0 at 160, where counting
    // stops.
    const int remaining = startTime + countdownTime - Now();
    const bool changed = remaining != remainingTime;
    remainingTime = remaining;
    if (remaining <= 0) {
        isCountingDown = false;
        return Step::Ended;
    }
    return changed ? Step::Changed : Step::Unchanged;
}

}  // namespace TB::Account::UI
