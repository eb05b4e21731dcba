#pragma once

#include <functional>
#include <utility>

#include "app/core/SceneName.h"
#include "engine/core/FramePhase.h"

namespace engine {
class Runtime;
}

namespace TB::QL {

// The runner's --scene: once the framework has started (its root exists, the frame after the
// first scene has loaded), asks the scene loader for the scene, once. Until the start scene
// leads the way, this is how a run reaches the app's scenes.
class SceneRequest {
public:
    SceneRequest(engine::Runtime& runtime, Common::SceneName scene);
    ~SceneRequest();
    SceneRequest(const SceneRequest&) = delete;
    SceneRequest& operator=(const SceneRequest&) = delete;

    bool Requested() const { return _requested; }
    // Runs right before the loader is asked (the --lesson run names the lesson there).
    void SetBeforeLoad(std::function<void()> beforeLoad) { _beforeLoad = std::move(beforeLoad); }

private:
    void Poll();

    engine::Runtime& _runtime;
    Common::SceneName _scene;
    engine::PhaseWorkId _work;
    bool _requested = false;
    std::function<void()> _beforeLoad;
};

}  // namespace TB::QL
