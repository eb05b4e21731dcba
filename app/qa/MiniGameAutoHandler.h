#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace TB::QL::Core {
class Activity;
}

namespace TB::QL::ContentTester {

// The auto-handlers of the mini-games: each plays its game's turns until the game reports it has
// finished, by simulated touches only, wrong answers first. Main thread only.
class MiniGameAutoHandler {
public:
    // Empty when no mini-game handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity);
    static std::string HandlerName(Core::Activity* activity);
    // The judging activity inside a mini-game (its taps, drops or shots): the game's own handler
    // plays it, so it gets no handler of its own.
    static bool PlayedByItsGame(Core::Activity* activity);
};

}  // namespace TB::QL::ContentTester
