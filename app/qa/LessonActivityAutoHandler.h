#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace TB::QL::Core {
class Activity;
}
namespace TB::QL::Lesson {
class GeneralAttachActivity;
}

namespace TB::QL::ContentTester {

// What the controller hands a handler: give only wrong answers (a challenge's first pass), and
// press replay at a challenge's end. A handler that took the replay flag says so.
struct HandlerFlags {
    bool onlyWrong = false;
    bool replay = false;
    bool replayConsumed = false;
};

// The auto-handlers of the lesson and practice activities: each plays one activity through as a
// child would, by simulated touches only, wrong answers first, and leaves the finishing to the
// activity's own rules. Main thread only.
class LessonActivityAutoHandler {
public:
    // The handler for the activity's class (the first family it is or derives from), or an
    // empty routine when none plays it.
    static engine::Routine Dispatch(Core::Activity* activity, HandlerFlags& flags);
    // The family's name that Dispatch would choose, "" for none (the run's log names it).
    static std::string HandlerName(Core::Activity* activity);

    // The drag-and-attach family's handler, which a mini-game's inner attach activity reuses.
    static engine::Routine AutoFinishGeneralDrag(Lesson::GeneralAttachActivity* activity, bool onlyWrong);

    // Seconds the hover handler holds an item on its area: 1 / items of the area / fill speed.
    static float HoverHold(int itemsInArea, float fillSpeed);
};

}  // namespace TB::QL::ContentTester
