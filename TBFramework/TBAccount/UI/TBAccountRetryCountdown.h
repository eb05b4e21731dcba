#pragma once

namespace TB::Account::UI {

// The arithmetic of an SMS button's retry count-down, on whole seconds of unscaled time.
struct TBAccountRetryCountdown {
    enum class Step { Idle, Ended, Changed, Unchanged };

    bool isCountingDown = false;
    int startTime = 0;
    int countdownTime = 60;
    int remainingTime = 0;

    // Unscaled time since start, cut to whole seconds.
    static int Now();
    void Start(int seconds);
    // Idle while not counting; Ended at 0 or less (counting stops); else whether the seconds left changed.
    Step Refresh();
};

}  // namespace TB::Account::UI
