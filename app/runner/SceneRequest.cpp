/*
 * Polls in the update phase until the game is launched and the current scene is ready, then asks
 * the loader for the scene and removes its own phase work.
 */
#include "app/runner/SceneRequest.h"

#include "app/shell/BaseScene.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

SceneRequest::SceneRequest(engine::Runtime& runtime, Common::SceneName scene) : _runtime(runtime), _scene(scene) {
    _work = _runtime.AddPhaseWork(engine::FramePhase::Update, [this] { Poll(); });
}

SceneRequest::~SceneRequest() {
    if (_work) _runtime.RemovePhaseWork(_work);
}

void SceneRequest::Poll() {
    // After the start-up: the start scene has brought the game manager up and is ready.
    auto* scene = DataManagement::BaseScene::BaseInstance();
    // Any unmet condition just leaves the request for a later poll.
    if (_requested || !GameManager::IsGameLaunched() || !scene || !scene->ReadyForInteraction()) return;
    _requested = true;
    if (_beforeLoad) _beforeLoad();
    engine::Debug::Log("quillora: --scene: asking the loader for " + Common::ToString(_scene));
    Common::LoaderHelper::LoadScene(_scene);
    _runtime.RemovePhaseWork(_work);
    // Cleared so the destructor doesn't remove the same work a second time.
    _work = {};
}

}  // namespace TB::QL
