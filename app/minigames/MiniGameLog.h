#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace TB::QL {

// The mini-games' log: each line goes to the app's logger under its class and to OnLogLine as
// "<class>: <text>", so a run can show the rounds, answers and rank of a game.
class MiniGameLog {
public:
    static engine::Event<std::string>& OnLogLine();
    static void Log(std::string_view owner, const std::string& text);
    // The dictionary character's name for a log line; "?" when there is none of that id.
    static std::string CharacterName(int id);
};

}  // namespace TB::QL
