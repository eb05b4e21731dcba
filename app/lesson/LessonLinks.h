#pragma once

#include <string>
#include <string_view>

#include "app/core/AreaLink.h"

namespace TB::QL::Lesson {

// What the lesson asks of the areas above it (see AreaLink): the cards edition's lesson events.
// Unfilled, they log nothing.
struct LessonLinks {
    static inline AreaLink<void(std::string_view accessPoint, bool firstTime, int characterId, int proficiencyBefore,
                                int proficiencyNow)>
        LogLessonEnd{"cards", [](std::string_view, bool, int, int, int) {}};
    static inline AreaLink<void(std::string_view accessPoint, bool firstTime, int characterId, std::string_view activityId)>
        LogLessonQuit{"cards", [](std::string_view, bool, int, std::string_view) {}};
};

}  // namespace TB::QL::Lesson
