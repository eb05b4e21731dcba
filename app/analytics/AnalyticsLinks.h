#pragma once

#include <string>

#include "app/core/AreaLink.h"

namespace TB::QL {

// What the product events ask of the areas above them (see AreaLink).
struct AnalyticsLinks {
    // The name of the sound output the device uses now (media's native information); a build
    // that cannot tell answers "Other".
    static inline AreaLink<std::string()> SoundDeviceName{"media", [] { return std::string("Other"); }};
    // The learning-task manager's user-flow label, which "LessonFlow_UserType" carries; empty
    // while no learning tasks run.
    static inline AreaLink<std::string()> LessonFlowUserType{"shell", [] { return std::string(); }};
};

}  // namespace TB::QL
