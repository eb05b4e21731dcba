#pragma once

#include "app/shell/LoaderConfiguration.h"
#include "app/core/SceneName.h"

namespace TB::QL::Common {

// The app's entry to the scene loader: picks the loading animation that suits the target scene,
// logs the change and asks the loader. A load refused because another runs is dropped.
class LoaderHelper {
public:
    // For a name that is a SceneName value the type follows the scene (LessonSelect, GradeRead for
    // Book, the mini-game context for MiniGame, Normal otherwise); for any other name the given
    // type stays.
    static void LoadScene(Core::LoaderConfiguration configs);
    static void LoadScene(SceneName sceneName, float delayBeforeStartLoading);
    static void LoadScene(SceneName sceneName);
};

}  // namespace TB::QL::Common
