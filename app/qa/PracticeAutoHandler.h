#pragma once

#include <string>

#include "app/qa/LessonActivityAutoHandler.h"

namespace TB::QL::ContentTester {

// The auto-handlers of the practice activities, chosen by LessonActivityAutoHandler after the
// lesson families. Main thread only.
class PracticeAutoHandler {
public:
    // Empty when no practice handler plays the activity.
    static engine::Routine Dispatch(Core::Activity* activity, HandlerFlags& flags);
    static std::string HandlerName(Core::Activity* activity);
};

}  // namespace TB::QL::ContentTester
