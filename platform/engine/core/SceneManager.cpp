/*
 * Scenes are kept as builders in a process-wide table, and asynchronous load and unload requests
 * are checked here before being handed as operations to the current Runtime, which holds the
 * loaded scenes, the active scene and the events. A name resolves to its registered builder first
 * and to the scene source second. The build order is a separate list that only maps indices to
 * names. Scene itself holds just a handle, and its queries look up the record in the current
 * Runtime on each call.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

// Built on first use, so a registration made during static initialization finds the table ready.
// Being a std::map keeps the names sorted, which RegisteredNames relies on.
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

std::vector<std::string>& BuildOrder() {
    static std::vector<std::string> order;
    return order;
}

// Unlike the builders and the build order, the source is tied to a StaticStateReset, so it must be
// set again after a reset. The lambda needs no capture because `source` has static storage.
SceneManager::SceneSource& Source() {
    static SceneManager::SceneSource source = nullptr;
    static const StaticStateReset reset("engine::SceneManager::SceneSource", [] { source = nullptr; });
    return source;
}

}  // namespace

// Nothing found through the source is stored in the table, so the source is asked again on each
// lookup of an unregistered name.
SceneManager::Builder detail::FindSceneBuilder(const std::string& name) {
    auto it = Builders().find(name);
    if (it != Builders().end()) return it->second;
    return Source() ? Source()(name) : SceneManager::Builder{};
}

void detail::ClearSceneBuilders() {
    Builders().clear();
    BuildOrder().clear();
}

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) {
    // For a name outside the table this makes the source produce a builder just to test whether it
    // is empty, so the check can cost as much as the lookup.
    return Builders().count(name) != 0 || (Source() && Source()(name));
}

void SceneManager::SetSceneSource(SceneSource source) { Source() = source; }

// An empty builder is allowed here and means that the name is resolved when the load completes. A
// current Runtime must exist.
AsyncOperation SceneManager::QueueLoad(const std::string& name, Builder builder, LoadSceneMode mode) {
    Runtime::SceneOperation operation;
    operation.load = true;
    operation.name = name;
    operation.mode = mode;
    operation.builder = std::move(builder);
    return Runtime::Current()->QueueSceneOperation(std::move(operation));
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

bool SceneManager::SetBuildOrder(std::vector<std::string> names) {
    std::set<std::string> seen;
    // The whole list is checked before anything is stored: {"A", "B", "A"} fails at the third name
    // and the old order stays intact. Names need not be registered.
    for (const auto& name : names) {
        if (!seen.insert(name).second) {
            Debug::LogError("The build order names the scene '" + name + "' twice; the build order is left as it was.");
            return false;
        }
    }
    BuildOrder() = std::move(names);
    return true;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& order = BuildOrder();
    const auto it = std::find(order.begin(), order.end(), name);
    // The iterator distance is the index: in {"Menu", "Level"}, "Level" gives 1.
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::string SceneManager::SceneNameAtBuildIndex(int buildIndex) {
    const auto& order = BuildOrder();
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) return {};
    return order[static_cast<size_t>(buildIndex)];
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = SceneNameAtBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because the build order has " +
                        std::to_string(BuildOrder().size()) + " scenes.");
        return {};
    }
    return LoadSceneAsync(name, mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because no scene of that name is registered.");
        return {};
    }
    // The builder is found when the load completes, so a registration in between counts.
    return QueueLoad(name, {}, mode);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, Builder builder, LoadSceneMode mode) {
    if (!builder) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has no builder.");
        return {};
    }
    return QueueLoad(name, std::move(builder), mode);
}

Scene SceneManager::LoadSceneNow(const std::string& name, Builder builder, LoadSceneMode mode) {
    auto* runtime = Runtime::Current();
    if (!runtime) return {};
    if (!builder) builder = detail::FindSceneBuilder(name);
    if (!builder) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because no scene of that name is registered.");
        return {};
    }
    // A load at once may destroy the other scenes' objects, so it is refused while the Runtime
    // counts a tree change in progress.
    if (runtime->_treeChanges > 0) {
        Debug::LogError("Scene '" + name + "' can't be loaded at once inside Awake, OnEnable, OnDisable or OnDestroy; use "
                        "LoadSceneAsync there.");
        return {};
    }
    Runtime::SceneOperation operation;
    operation.load = true;
    operation.name = name;
    operation.mode = mode;
    operation.builder = std::move(builder);
    // This operation bypasses the queue, so its shared state is created here before CompleteLoad
    // receives it.
    operation.operation = AsyncOperation(std::make_shared<AsyncOperation::State>());
    const int handle = runtime->CompleteLoad(operation);
    // Handle 0 is the invalid scene, the same value a default Scene holds.
    return handle != 0 ? Scene(handle) : Scene();
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    // Names need not be unique among loaded scenes; the first match in the loaded list is the one
    // unloaded. Pass a Scene to choose a particular one.
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Debug::LogError("Scene '" + name + "' can't be unloaded because it is not loaded.");
        return {};
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    auto* runtime = Runtime::Current();
    // isLoaded also answers false without a Runtime, so `runtime` is not null past this check.
    if (!scene.isLoaded()) {
        Debug::LogError("A scene that is not loaded can't be unloaded.");
        return {};
    }
    if (sceneCount() <= 1) {
        Debug::LogError("Unloading the last loaded scene '" + scene.name() + "' is not supported.");
        return {};
    }
    Runtime::SceneOperation operation;
    operation.load = false;
    // The handle, not the name, identifies the scene, so another scene of the same name can't be
    // taken for it.
    operation.unloadHandle = scene.handle();
    return runtime->QueueSceneOperation(std::move(operation));
}

Scene SceneManager::GetActiveScene() { return Scene(Runtime::Current()->_activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded() || scene.handle() < 0) return false;
    Runtime::Current()->SetActiveSceneHandle(scene.handle());
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current()->_loadedScenes.size()); }

// The index is a position in the list of loaded scenes, unrelated to the build index.
Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Runtime::Current()->_loadedScenes;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return {};
    return Scene(loaded[static_cast<size_t>(index)]);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const int handle : Runtime::Current()->_loadedScenes) {
        const Scene scene(handle);
        if (scene.name() == name) return scene;
    }
    return {};
}

// These events belong to the current Runtime, so a handler is subscribed to that Runtime's event
// and not to one shared by the process.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Runtime::Current()->_sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return Runtime::Current()->_sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Runtime::Current()->_activeSceneChanged; }

// --- Scene -----------------------------------------------------------------------------------

bool Scene::IsValid() const { return _handle != 0 && isLoaded(); }

bool Scene::isLoaded() const {
    auto* runtime = Runtime::Current();
    const auto* data = runtime ? runtime->FindScene(_handle) : nullptr;
    return data && data->isLoaded;
}

const std::string& Scene::name() const {
    // The result is a reference, so the fallback needs static storage. Otherwise it refers into
    // the scene's record; copy it to keep the name beyond that record's life.
    static const std::string empty;
    auto* runtime = Runtime::Current();
    const auto* data = runtime ? runtime->FindScene(_handle) : nullptr;
    return data ? data->name : empty;
}

int Scene::rootCount() const {
    auto* runtime = Runtime::Current();
    const auto* data = runtime ? runtime->FindScene(_handle) : nullptr;
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* runtime = Runtime::Current();
    const auto* data = runtime ? runtime->FindScene(_handle) : nullptr;
    // The vector is a copy, so the caller can iterate it while the scene's root list changes; the
    // pointers in it don't keep the objects alive.
    return data ? data->roots : std::vector<GameObject*>{};
}

}  // namespace engine
