#pragma once

namespace TB::QL::Cards {

class MainHubInputBlocker;

// The cards hub's process-wide input gate, which the hub's screens and the app's simple buttons
// consult before they react to a tap. Main thread only.
class MainHub {
public:
    static constexpr int InputBlockerMaxNumber = 100;

    // Made on first use and kept for the process.
    static MainHubInputBlocker& InputBlocker();
    // No blocker id is held.
    static bool IsAllowToInteract();
};

}  // namespace TB::QL::Cards
