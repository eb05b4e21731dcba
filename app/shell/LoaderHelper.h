#pragma once

#include <functional>

#include "app/shell/LoaderConfiguration.h"
#include "app/core/SceneName.h"

namespace TB::QL::Common {

// The app's entry to the scene loader: picks the loading animation that suits the target scene,
// logs the change and asks the loader. A load refused because another runs is dropped; each
// answers whether the loader took it.
class LoaderHelper {
public:
    // For a name that is a SceneName value the type follows the scene (LessonSelect, GradeRead for
    // Book, the mini-game context for MiniGame, Normal otherwise); for any other name the given
    // type stays.
    static bool LoadScene(Core::LoaderConfiguration configs);
    static bool LoadScene(SceneName sceneName, float delayBeforeStartLoading);
    static bool LoadScene(SceneName sceneName);
    // As LoadScene, and `covered` runs once the loader's cover is fully in (FadeInFinish), while
    // the scene being left is still there. A refused load never runs it.
    static bool LoadScene(SceneName sceneName, std::function<void()> covered);
};

}  // namespace TB::QL::Common
