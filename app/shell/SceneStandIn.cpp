#include "app/shell/SceneStandIn.h"

#include <utility>

#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/shell/Buttons/UIReferralButton.h"
#include "app/shell/Buttons/UIStudyCenterButton.h"
#include "app/shell/Buttons/UIWelfareCenter.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/SceneSounds.h"
#include "app/core/SceneName.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::Core {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.2f, 0.2f, 0.2f, 1.0f);

// A labelled box where one of the hub's parts will sit.
void Placeholder(const UINode& parent, const char* name, const char* label, Vector2 at, Vector2 size, const Color& color,
                 int fontSize) {
    UINode box = parent.Child(name).Position(at).Size(size);
    box.AddImage(color);
    box.Child("Label").Stretch().AddText(label, fontSize)->SetColor(Ink);
}

// One of the hub's simple buttons, set up and shown: its face is the UI button it taps through.
template <class T>
void HubButton(const UINode& parent, const char* name, const char* label, Vector2 at) {
    UINode root = parent.Child(name).Position(at).Size({240.0f, 100.0f});
    root.AddImage(Color(1.0f, 1.0f, 1.0f, 1.0f), Common::Popup::QLPopupTemplates::ButtonPicture);
    root.Add<engine::ui::Button>()->SetTargetGraphic(root.Get<engine::ui::Image>());
    root.Child("Label").Stretch().AddText(label, 40)->SetColor(Ink);
    auto* button = root.Add<T>();
    button->visual = root.gameObject()->transform();
    button->Setup();
    button->ToggleVisual(true, false);
}

// The main hub's screen until the hub's own scene comes: its title and a box for each of its
// entries, so a screenshot of the hub shows where the start-up arrived.
UINode BuildHubScreen() {
    const UINode canvas = UIOverlay::CreateForScene(Common::ToString(Common::SceneName::MainHub)).canvas;
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.83f, 0.93f, 0.78f, 1.0f));
    UINode bar = canvas.Child("TitleBar").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 160.0f});
    bar.AddImage(Color(0.33f, 0.62f, 0.42f, 1.0f));
    bar.Child("Title").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Position({220.0f, 0.0f}).Size({800.0f, 0.0f})
        .AddText("Quillora 识字 · 主页", 56, engine::ui::TextAnchor::MiddleLeft);
    // The title bar's buttons are the real ones.
    HubButton<UIReferralButton>(bar, "ReferralButton", "邀请好友", {-10.0f, 0.0f});
    HubButton<UIStudyCenterButton>(bar, "StudyCenterButton", "学习中心", {250.0f, 0.0f});
    HubButton<UIMyCenterButton>(bar, "MyCenterButton", "家长中心", {510.0f, 0.0f});
    auto* giftCenter = UIWelfareCenter::Create(bar, {770.0f, 0.0f}, {240.0f, 100.0f});
    giftCenter->Setup();
    giftCenter->ToggleVisual(true, false);
    UINode modules = canvas.Child("Modules").Position({0.0f, -60.0f}).Size({1760.0f, 520.0f});
    struct Module {
        const char* name;
        const char* label;
        Color color;
    };
    const Module entries[] = {
        {"Lessons", "课程", Color(1.0f, 0.84f, 0.45f, 1.0f)},
        {"CharacterLibrary", "字库", Color(0.62f, 0.82f, 1.0f, 1.0f)},
        {"MiniGames", "游戏", Color(1.0f, 0.66f, 0.66f, 1.0f)},
        {"PhotoRecognition", "拍照识字", Color(0.8f, 0.72f, 1.0f, 1.0f)},
    };
    float x = -660.0f;
    for (const Module& module : entries) {
        Placeholder(modules, module.name, module.label, {x, 0.0f}, {380.0f, 480.0f}, module.color, 80);
        x += 440.0f;
    }
    return canvas;
}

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

}  // namespace

void SceneStandIn::Build(const std::string& sceneName) {
    SceneSounds::Place(sceneName);
    const bool hub = sceneName == Common::ToString(Common::SceneName::MainHub);
    const UINode canvas = hub ? BuildHubScreen() : BuildPlainScreen(sceneName);
    auto* standIn = engine::GameObject::Create(sceneName)->AddComponent<SceneStandIn>();
    // Back from the hub is the start scene; back from anywhere else is the hub.
    standIn->_backTarget = hub ? Common::SceneName::StartScene : Common::SceneName::MainHub;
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
