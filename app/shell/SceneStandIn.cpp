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
const Color TitleInk(0.55f, 0.3f, 0.08f, 1.0f);
// The hub's sky.
const Color Sky(0.74f, 0.88f, 0.98f, 1.0f);
// Tobrik smiling, one of the popups' header pictures.
constexpr const char* ComingSoonHeaderPicture = "QLPopup/Header/2";

// The title a child reads on a scene's stand-in screen; a name the app does not know stays as it
// is.
std::string TitleOf(const std::string& sceneName) {
    using Common::SceneName;
    SceneName scene = SceneName::StartScene;
    if (!Common::TryParseSceneName(sceneName, scene)) return sceneName;
    switch (scene) {
        case SceneName::StartScene: return "开始";
        case SceneName::MainHub: return "主页";
        case SceneName::Lesson: return "识字课";
        case SceneName::MiniGame: return "小游戏";
        case SceneName::Book: return "绘本";
        case SceneName::LessonSelect: return "识字课";
        case SceneName::NuboFeeding: return "喂 Nubo";
        case SceneName::PinyinLessonSelect: return "拼音";
        case SceneName::CcLesson: return "字卡课";
        case SceneName::PoemLessonSelect: return "古诗";
        case SceneName::QRCodeScan: return "扫码识字";
    }
    return sceneName;
}

// The selections whose lessons are still to come, and what their card says of them.
const char* ComingSoonNotice(const std::string& sceneName) {
    if (sceneName == Common::ToString(Common::SceneName::PinyinLessonSelect)) return "拼音课还在准备中，\n敬请期待！";
    if (sceneName == Common::ToString(Common::SceneName::PoemLessonSelect)) return "古诗课还在准备中，\n敬请期待！";
    return nullptr;
}

// Any other scene until its own comes: a backdrop and the scene's title, so the screen says
// where the child is.
void BuildPlainScreen(const UINode& canvas, const std::string& sceneName) {
    // Seen, never touched: taps go on to what the scene holds behind its screen (the receivers of
    // a celebration over a lesson, say).
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.93f, 0.9f, 0.82f, 1.0f))->SetRaycastTarget(false);
    auto* title = canvas.Child("Title").Position({0.0f, 300.0f}).Size({1400.0f, 200.0f}).AddText(TitleOf(sceneName), 96);
    title->SetColor(Ink);
    title->SetRaycastTarget(false);
}

// A selection's look: the hub's sky and a card as the popups draw them, the title at its top.
UINode BuildSelectionCard(const UINode& canvas, const char* cardName, const std::string& titleText) {
    using Common::Popup::QLPopupTemplates;
    canvas.Child("Backdrop").Stretch().AddImage(Sky)->SetRaycastTarget(false);
    UINode card = canvas.Child(cardName).Position({0.0f, -20.0f}).Size({960.0f, 640.0f});
    card.AddImage(Color::white(), QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    auto* title = card.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -60.0f}).Size({0.0f, 150.0f})
                      .AddText(titleText, 110);
    title->SetColor(TitleInk);
    title->SetRaycastTarget(false);
    return card;
}

// The lesson selection's one entry until its own screen comes: the child's current lesson, the
// one the progress makes next. The lesson just played (the current lesson id after a lesson's
// celebration) is not it: a child who finished lesson 1 goes on with lesson 2.
void BuildLessonSelectScreen(const UINode& canvas) {
    using Common::Popup::QLPopupTemplates;
    const int lessonId = std::max(1, DataManagement::RuntimeDataManager::ProgressLessonID());
    UINode card = BuildSelectionCard(canvas, "LessonCard", "识字课");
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

// A selection whose lessons are still to come: its card says so, with a mascot looking over it as
// over the popups; nothing on it to tap, the back button is the way out.
void BuildComingSoonScreen(const UINode& canvas, const std::string& sceneName, const char* notice) {
    UINode card = BuildSelectionCard(canvas, "ComingSoonCard", TitleOf(sceneName));
    card.Child("Header").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Position({0.0f, -10.0f}).Size({320.0f, 220.0f})
        .AddImage(Color::white(), ComingSoonHeaderPicture)
        ->SetRaycastTarget(false);
    auto* message = card.Child("Message").Position({0.0f, -80.0f}).Size({820.0f, 260.0f}).AddText(notice, 64);
    message->SetColor(Ink);
    message->SetRaycastTarget(false);
}

}  // namespace

void SceneStandIn::Build(const std::string& sceneName) {
    SceneSounds::Place(sceneName);
    const UINode canvas = UIOverlay::CreateForScene(sceneName).canvas;
    if (sceneName == Common::ToString(Common::SceneName::LessonSelect)) BuildLessonSelectScreen(canvas);
    else if (const char* notice = ComingSoonNotice(sceneName)) BuildComingSoonScreen(canvas, sceneName, notice);
    else BuildPlainScreen(canvas, sceneName);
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
