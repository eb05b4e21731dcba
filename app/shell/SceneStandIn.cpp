#include "app/shell/SceneStandIn.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void SceneStandIn::Build(const std::string& sceneName) {
    engine::GameObject::Create(sceneName)->AddComponent<SceneStandIn>();
}

engine::Routine SceneStandIn::DoInitialize(std::function<void()> done) {
    co_await BaseScene::DoInitialize({});
    if (done) done();
}

void SceneStandIn::DoStart() { _ready = true; }

}  // namespace TB::QL::Core
