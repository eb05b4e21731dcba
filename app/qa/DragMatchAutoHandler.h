#pragma once

#include <string>
#include <vector>

#include "app/qa/LessonActivityAutoHandler.h"

namespace TB::QL::ContentTester {

// The auto-handlers of the lesson games that match cards to places: the words put into a
// sentence and the character review game. Main thread only.
class DragMatchAutoHandler {
public:
    // Empty when neither game is the activity.
    static engine::Routine Dispatch(Core::Activity* activity);
    static std::string HandlerName(Core::Activity* activity);

    // A wrong place for each card: per card (by its answer, -1 for none) the first other place
    // in order, or -1 when no place is wrong for it.
    static std::vector<int> WrongPlaces(const std::vector<int>& answers, int places);
};

}  // namespace TB::QL::ContentTester
