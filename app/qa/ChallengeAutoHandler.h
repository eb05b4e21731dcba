#pragma once

#include <string>

#include "app/qa/LessonActivityAutoHandler.h"

namespace TB::QL::ContentTester {

// The auto-handlers of the challenge activities, chosen by LessonActivityAutoHandler after the
// lesson families. Main thread only.
class ChallengeAutoHandler {
public:
    // Empty when no challenge handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity, HandlerFlags& flags);
    static std::string HandlerName(Core::Activity* activity);
};

}  // namespace TB::QL::ContentTester
