#pragma once

#include <string>

#include "engine/core/Routine.h"

// What the runner's auto-test runs share before they play. Main thread only.
namespace TB::QL::AutoTestStart {

// A line of the run: "quillora: auto-test: " and the text.
void Say(const std::string& text);

// True when the hub is on screen and ready for interaction and no load runs.
bool InScene(const std::string& scene);

// Waits until the app has launched and the hub is ready with its own first questions (eye
// protection) answered, then switches test mode on (a command line is the tester's own action).
// `ready` is false, and the reason said, when test mode stays off.
engine::Routine HubInTestMode(bool& ready);

}  // namespace TB::QL::AutoTestStart
