/*
 * Gives the loader's two enums their texts. Those of LoadingScreenType are more than log output:
 * LoaderTemplates builds object names and prefab paths from them, so changing one moves the
 * prefab.
 */
#include "app/shell/LoaderConfiguration.h"
#include "app/shell/LoaderEventType.h"

namespace TB::QL::Core {

const char* ToString(LoaderEventType type) {
    switch (type) {
        case LoaderEventType::FadeInStart: return "FadeInStart";
        case LoaderEventType::FadeInFinish: return "FadeInFinish";
        case LoaderEventType::SceneLoaded: return "SceneLoaded";
        case LoaderEventType::ReadyToFadeOut: return "ReadyToFadeOut";
        case LoaderEventType::FadeOutFinish: return "FadeOutFinish";
    }
    return "Unknown";
}

const char* ToString(LoadingScreenType type) {
    switch (type) {
        case LoadingScreenType::Normal: return "Normal";
        case LoadingScreenType::LessonSelect: return "LessonSelect";
        case LoadingScreenType::GradeRead: return "GradeRead";
        case LoadingScreenType::LessonReview: return "LessonReview";
        case LoadingScreenType::PracticeAfterLesson: return "PracticeAfterLesson";
    }
    // Reached by a number outside the enum, such as a cast 2 or 3; the switch has no default,
    // which lets compilers warn about an unhandled value.
    return "Unknown";
}

}  // namespace TB::QL::Core
