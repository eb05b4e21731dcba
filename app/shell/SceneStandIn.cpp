#include "app/shell/SceneStandIn.h"

#include <algorithm>
#include <utility>

#include "app/shell/Buttons/UIBackButton.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/SceneSounds.h"
#include "app/core/SceneName.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace TB::QL::Core {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.2f, 0.2f, 0.2f, 1.0f);

// Any other scene until its own comes: a backdrop and the scene's name, so the screen says
// where the child is.
UINode BuildPlainScreen(const std::string& sceneName) {
    const UINode canvas = UIOverlay::CreateForScene(sceneName).canvas;
    // Seen, never touched: taps go on to what the scene holds behind its screen (the receivers of
    // a celebration over a lesson, say).
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.93f, 0.9f, 0.82f, 1.0f))->SetRaycastTarget(false);
    auto* title = canvas.Child("Title").Position({0.0f, 300.0f}).Size({1400.0f, 200.0f}).AddText(sceneName, 96);
    title->SetColor(Ink);
    title->SetRaycastTarget(false);
    return canvas;
}

// The lesson selection's one entry until its own screen comes: the child's current lesson, the
// one the progress makes next. The lesson just played (the current lesson id after a lesson's
// celebration) is not it: a child who finished lesson 1 goes on with lesson 2.
void BuildLessonSelectScreen(const UINode& canvas) {
    using Common::Popup::QLPopupTemplates;
    const int lessonId = std::max(1, DataManagement::RuntimeDataManager::ProgressLessonID());
    // The hub's sky and a card as the popups draw them.
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.74f, 0.88f, 0.98f, 1.0f))->SetRaycastTarget(false);
    UINode card = canvas.Child("LessonCard").Position({0.0f, -20.0f}).Size({960.0f, 640.0f});
    card.AddImage(Color::white(), QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    auto* title = card.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -60.0f}).Size({0.0f, 150.0f})
                      .AddText("识字课", 110);
    title->SetColor(Color(0.55f, 0.3f, 0.08f, 1.0f));
    title->SetRaycastTarget(false);
    UINode node = card.Child("StartLessonButton").Position({0.0f, -90.0f}).Size({640.0f, 200.0f});
    auto* button = node.AddButton("开始第 " + std::to_string(lessonId) + " 课", 72);
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(QLPopupTemplates::ButtonPicture);
    face->SetColor(Color(1.0f, 0.8f, 0.35f, 1.0f));
    QLPopupTemplates::ButtonLabel(button)->SetColor(Ink);
    button->onClick().AddListener(engine::Delegate<void()>([lessonId] {
        if (Loader::IsLoading()) return;
        Common::GameJumpHelper::JumpToLesson(lessonId, -1, {}, {});
    }));
}

}  // namespace

void SceneStandIn::Build(const std::string& sceneName) {
    SceneSounds::Place(sceneName);
    const bool lessonSelect = sceneName == Common::ToString(Common::SceneName::LessonSelect);
    const UINode canvas = lessonSelect ? UIOverlay::CreateForScene(sceneName).canvas : BuildPlainScreen(sceneName);
    if (lessonSelect) BuildLessonSelectScreen(canvas);
    auto* standIn = engine::GameObject::Create(sceneName)->AddComponent<SceneStandIn>();
    standIn->_backTarget = Common::SceneName::MainHub;
    standIn->_backButton = UIBackButton::Place(canvas);
}

engine::Routine SceneStandIn::DoInitialize(std::function<void()> done) {
    co_await BaseScene::DoInitialize({});
    if (done) done();
}

void SceneStandIn::DoStart() {
    _ready = true;
    // The back button takes the back key too, through its two-tap rule.
    _backButton->Setup(engine::Bind(this, &SceneStandIn::GoBack));
    _backButton->ToggleVisual(true, false);
}

void SceneStandIn::GoBack() { Common::LoaderHelper::LoadScene(_backTarget); }

}  // namespace TB::QL::Core
