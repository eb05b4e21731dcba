#include "app/shell/SceneStandIn.h"

#include <algorithm>

#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/SceneName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core {

void SceneStandIn::Build(const std::string& sceneName) {
    auto* standIn = engine::GameObject::Create(sceneName)->AddComponent<SceneStandIn>();
    const auto& content = Loader::lessonContentScenes;
    if (std::find(content.begin(), content.end(), sceneName) == content.end()) return;
    engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas(sceneName + "Canvas", nullptr, nullptr, {1920.0f, 1080.0f}, 0.5f);
    engine::ui::UINode back = canvas.Child("BackButton").Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({110.0f, -110.0f}).Size({140.0f, 140.0f});
    back.AddButton("<", 72);
    standIn->_backButton = back.Add<UIBackButton>();
    standIn->_backButton->visual = back.rectTransform();
}

engine::Routine SceneStandIn::DoInitialize(std::function<void()> done) {
    co_await BaseScene::DoInitialize({});
    if (done) done();
}

void SceneStandIn::DoStart() {
    _ready = true;
    if (!_backButton) return;
    _backButton->Setup([] { Common::LoaderHelper::LoadScene(Common::SceneName::MainHub); });
    _backButton->ToggleVisual(true, false);
}

}  // namespace TB::QL::Core
