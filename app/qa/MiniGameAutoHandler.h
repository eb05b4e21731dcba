#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace TB::QL::Core {
class Activity;
}

namespace TB::QL::ContentTester {

// The auto-handlers of the mini-games: each plays its game's turns until the game reports it has
// finished, by simulated touches only. Main thread only.
class MiniGameAutoHandler {
public:
    // Empty when no mini-game handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity);
    static std::string HandlerName(Core::Activity* activity);
};

}  // namespace TB::QL::ContentTester
