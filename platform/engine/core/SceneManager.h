#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes are registered builders: a builder creates the scene's root objects and wires their
// components. Loads and unloads requested during a frame complete between frames.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;

    // Registration lasts for the process; registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Every registered scene's name, sorted.
    static std::vector<std::string> RegisteredNames();

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Empty (invalid) operation, with an error logged, for a name that is not registered.
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static AsyncOperation UnloadSceneAsync(Scene scene);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
    static Event<Scene, Scene>& activeSceneChanged();
};

namespace detail {
SceneManager::Builder FindSceneBuilder(const std::string& name);
// Forgets every registered scene (a fresh world per test).
void ClearSceneBuilders();
}

}  // namespace engine
