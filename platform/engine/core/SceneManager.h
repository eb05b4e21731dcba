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
    // Registered, or found by the scene source.
    static bool IsRegistered(const std::string& name);
    // Every registered scene's name, sorted.
    static std::vector<std::string> RegisteredNames();

    // The build's scene list, first scene first: what a build index names. Set once by the app;
    // a name may appear once only (a repeat is refused with an error, and the list is kept).
    static bool SetBuildOrder(std::vector<std::string> names);
    // -1 for a scene that is not in the build order.
    static int BuildIndexOf(const std::string& name);
    // Empty for an index outside the build order.
    static std::string SceneNameAtBuildIndex(int buildIndex);
    // Empty (invalid) operation, with an error logged, for an index outside the build order.
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Empty (invalid) operation, with an error logged, for a name that is not registered.
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene of that name made by `builder` rather than a registered one: content loaded by
    // key. Empty, with an error logged, without a builder.
    static AsyncOperation LoadSceneAsync(const std::string& name, Builder builder, LoadSceneMode mode);
    // Loads the scene within the call rather than between frames (for blocking loads): its builder
    // (the given one, else the registered one) runs now and, with Single, the other scenes unload
    // now, their objects going as DestroyImmediate takes them, so the caller must not live in
    // them. Refused, with an error naming LoadSceneAsync, inside Awake, OnEnable, OnDisable or
    // OnDestroy and for a name without a builder; the answer is then an invalid scene.
    static Scene LoadSceneNow(const std::string& name, Builder builder, LoadSceneMode mode);

    // Where scenes that are not registered come from: the scene files, read by the
    // serialization module, which sets this when the engine's types are registered. The source
    // answers an empty builder for a name it has no scene for; a StaticState reset takes it away.
    using SceneSource = Builder (*)(const std::string& name);
    static void SetSceneSource(SceneSource source);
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

private:
    static AsyncOperation QueueLoad(const std::string& name, Builder builder, LoadSceneMode mode);
};

namespace detail {
// The registered builder, else the scene source's.
SceneManager::Builder FindSceneBuilder(const std::string& name);
// Forgets every registered scene and the build order (a fresh world per test).
void ClearSceneBuilders();
}

}  // namespace engine
