#pragma once

namespace TB::QL::GameManagement::Framework {

// The app's bridge to the framework after launch. For now it answers whether framework UI is on
// screen; the release of the start module and the rest of the hand-over come with the game
// manager's start-up.
class FrameworkHandler {
public:
    // A framework module, the parental gate or a framework generic popup is on screen.
    static bool IsFrameworkInScreen();
};

}  // namespace TB::QL::GameManagement::Framework
