#pragma once

#include <cstdint>
#include <string>

namespace TB::QL::Core {

// Which loading animation covers a change of scene. There is no 2 or 3.
enum class LoadingScreenType : int32_t {
    Normal = 0,
    LessonSelect = 1,
    GradeRead = 4,
    LessonReview = 5,
    PracticeAfterLesson = 6,
};

const char* ToString(LoadingScreenType type);

// A request to the scene loader, passed by copy.
struct LoaderConfiguration {
    // Normally the name of a SceneName value.
    std::string SceneName;
    LoadingScreenType Type = LoadingScreenType::Normal;
    // Load on top of the current scene instead of replacing it.
    bool IsAdditional = false;
    // Seconds of game time before the cover starts to fade in.
    float DelayBeforeFadeIn = 0.0f;
    // Seconds from the start of the load before the old scene is replaced by "Empty".
    float DelayBeforeCleanScene = 0.0f;
};

}  // namespace TB::QL::Core
