/*
 * Builds the hub scene in code and fills in the references its parts need to work together. Two
 * trees grow side by side: the hub, its helper and its modules under a root object, and the
 * visible controls under the overlay's canvas. The modules and the helper are then given the
 * controls they drive. Creation order follows these links: the main module exists before the
 * landscape hands it a train, the modules before the bottom buttons that point at them, and the
 * shared back button comes last.
 */
#include "app/hub/MainHubScene.h"

#include <memory>
#include <string>

#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "app/hub/CharacterLibraryModule.h"
#include "app/hub/FeedNuboLoader.h"
#include "app/hub/GradeReadModule.h"
#include "app/hub/IconGridLayout.h"
#include "app/hub/MainHub.h"
#include "app/hub/MainHubLandscape.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Canvas.h"
#include "app/hub/MainHubUtils.h"
#include "app/hub/MainModule.h"
#include "app/hub/MiniGameModule.h"
#include "app/hub/OcrModule.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Buttons/UICCModuleButton.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/shell/Buttons/UIReferralButton.h"
#include "app/shell/Buttons/UIStudyCenterButton.h"
#include "app/shell/Buttons/UIWelfareCenter.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/SceneSounds.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::MainHub {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);
const Color White(1.0f, 1.0f, 1.0f, 1.0f);

// A face to press: the shared button picture in `color`, with its label.
engine::ui::Button* Face(const UINode& node, const std::string& label, int fontSize, const Color& color, const Color& ink) {
    auto* button = node.AddButton(label, fontSize);
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    face->SetColor(color);
    // The label is found by name, so this relies on AddButton having put it in a child called
    // Text.
    node.gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>()->SetColor(ink);
    return button;
}

// One of the title bar's simple buttons; the main module shows and hides it.
template <class T>
T* TopButton(const UINode& parent, const char* name, const char* label, Vector2 at) {
    UINode root = parent.Child(name).Position(at).Size({240.0f, 100.0f});
    root.AddImage(White, Common::Popup::QLPopupTemplates::ButtonPicture);
    root.Add<engine::ui::Button>()->SetTargetGraphic(root.Get<engine::ui::Image>());
    root.Child("Label").Stretch().AddText(label, 40)->SetColor(Ink);
    auto* button = root.Add<T>();
    // The visual is the button's own root, so hiding it takes the picture, the label and the touch
    // area away together.
    button->visual = root.gameObject()->transform();
    return button;
}

// A pinyin or poem entry: a module button pressed through its UI button.
Core::UICCModuleButton* EntryButton(const UINode& parent, const char* name, const char* label, Vector2 at, const Color& color) {
    UINode node = parent.Child(name).Position(at).Size({420.0f, 150.0f});
    auto* button = Face(node, label, 60, color, Ink);
    auto* entry = node.Add<Core::UICCModuleButton>();
    entry->_button = button;
    return entry;
}

// Returns a plain record, not a component, and the caller takes ownership of it. The record points
// at the button's node and at the module's object, so both must already exist when it is made.
std::unique_ptr<UIButton> BottomButton(const UINode& row, UIButton::Type type, const char* name, const char* label, float x,
                                       const Color& color, engine::GameObject* module) {
    UINode node = row.Child(name).Position({x, 0.0f}).Size({260.0f, 200.0f});
    auto button = std::make_unique<UIButton>();
    button->ButtonType = type;
    button->button = Face(node, label, 52, color, Ink);
    button->buttonVisual = node.gameObject();
    button->module = module;
    return button;
}

template <class T>
T* AddModule(engine::GameObject* parent, const char* name) {
    // Each module gets an object of its own under the parent, which is how a bottom button can
    // refer to a module by its object alone.
    return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

}  // namespace

void MainHubScene::Build() {
    Core::SceneSounds::Place(SceneName, {OcrVoicesList});
    const Core::UIOverlay screen = Core::UIOverlay::CreateForScene(SceneName);
    // The world screens of the hub's modules (photo recognition) are placed and tapped through it.
    screen.camera->gameObject()->SetTag("MainCamera");
    auto* raycast = screen.camera->gameObject()->AddComponent<TBCommon::TBRaycastCamera>();
    // With blocking on, a touch on a photo recognition screen would be stopped by the canvas and
    // never reach the 2D raycast.
    raycast->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
    // The module screens lie over the hub's own canvas, which would take their touches.
    raycast->blockedByUI = false;
    const UINode canvas = screen.canvas;
    auto* root = engine::GameObject::Create(SceneName);
    auto* hub = root->AddComponent<MainHub>();
    auto* modules = engine::GameObject::Create("Modules", root->transform());
    auto* mainModule = AddModule<MainModule>(modules, "MainModule");
    // Placed before the bar and the buttons, because its clear sky image covers the canvas and
    // takes touches. It has to lie under them, catching just the taps that miss.
    MainHubLandscape::Place(screen.camera, canvas, mainModule);

    // The main module: the title bar, the lesson entry and the pinyin and poem entries.
    UINode bar = canvas.Child("TitleBar").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 150.0f});
    bar.AddImage(Color(0.2f, 0.5f, 0.32f, 1.0f));
    bar.Child("Title").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Position({200.0f, 0.0f}).Size({700.0f, 0.0f})
        .AddText("Quillora 识字", 60, engine::ui::TextAnchor::MiddleLeft)
        ->SetColor(White);
    // Right to left from the bar's right end; the main module closes the gaps of hidden ones.
    UINode right = bar.Child("RightTopButtons").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Size({0.0f, 0.0f});
    mainModule->rightTopButtons.emplace_back(TopButton<Core::UIMyCenterButton>(right, "MyCenterButton", "家长中心", {-150.0f, 0.0f}));
    mainModule->rightTopButtons.emplace_back(
        TopButton<Core::UIStudyCenterButton>(right, "StudyCenterButton", "学习中心", {-410.0f, 0.0f}));
    mainModule->rightTopButtons.emplace_back(Core::UIWelfareCenter::Create(right, {-670.0f, 0.0f}, {240.0f, 100.0f}));
    mainModule->rightTopButtons.emplace_back(TopButton<Core::UIReferralButton>(right, "ReferralButton", "邀请好友", {-930.0f, 0.0f}));
    // The step between the offsets above, from -150 to -410 and on to -930: a button 240 wide and
    // a gap of 20. Change the width, the offsets and this value together, or the row will shift
    // when the main module closes gaps.
    mainModule->buttonSpace = 260.0f;

    UINode entries = canvas.Child("Entries").Position({0.0f, 90.0f}).Size({1600.0f, 600.0f});
    UINode lesson = entries.Child("LessonButton").Position({-260.0f, 40.0f}).Size({760.0f, 420.0f});
    // The face's own label stays empty, since this button carries two texts of its own: the
    // caption in its upper half and the lesson number in its lower half.
    mainModule->characterUiButton = Face(lesson, "", 1, Color(1.0f, 0.8f, 0.35f, 1.0f), Ink);
    lesson.Child("Caption").Anchors({0.0f, 0.5f}, {1.0f, 1.0f}).AddText("识字课", 120)->SetColor(Ink);
    mainModule->lessonNumber = lesson.Child("Lesson").Anchors({0.0f, 0.0f}, {1.0f, 0.5f}).AddText("", 72);
    mainModule->lessonNumber->SetColor(Ink);
    // The two texts cover the face, so they are taken out of touch handling and a tap on the words
    // goes to the lesson button beneath.
    for (const char* name : {"Caption", "Lesson"})
        lesson.gameObject()->transform()->Find(name)->gameObject()->GetComponent<engine::ui::Text>()->SetRaycastTarget(false);
    // The two entries stand 220 apart, from 150 down to -70, which leaves 70 between faces 150
    // high.
    mainModule->pinyinButton = EntryButton(entries, "PinyinButton", "拼音", {440.0f, 150.0f}, Color(0.62f, 0.82f, 1.0f, 1.0f));
    mainModule->_poemButton = EntryButton(entries, "PoemButton", "古诗", {440.0f, -70.0f}, Color(0.85f, 0.75f, 1.0f, 1.0f));

    // The other modules, in set-up order; each bottom button opens the module of its type.
    auto* library = AddModule<CharacterLibraryModule>(modules, "CharacterLibraryModule");
    auto* gradeRead = AddModule<GradeReadModule>(modules, "GradeReadModule");
    auto* feedNubo = AddModule<FeedNuboLoader>(modules, "FeedNuboLoader");
    auto* miniGames = AddModule<MiniGameModule>(modules, "MiniGameModule");
    auto* ocr = AddModule<OcrModule>(modules, "OcrModule");
    // The hub sets up and finds modules through this list. One left out would get no set-up and
    // could not be reached by its type, even if a bottom button pointed at it.
    hub->_modules = {mainModule, library, gradeRead, feedNubo, miniGames, ocr};

    auto* utils = root->AddComponent<MainHubUtils>();
    // The row has no size and serves as the origin of its buttons. Starting at -600 centres the
    // five: offsets 0 to 1200 put them from -600 to 600 about the middle of the screen. Adding a
    // button means moving this start as well.
    UINode row = canvas.Child("BottomButtons").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({-600.0f, 150.0f}).Size({0.0f, 0.0f});
    utils->uIButtons.push_back(BottomButton(row, UIButton::Type::CharacterLibrary, "CharacterLibraryButton", "字库", 0.0f,
                                            Color(1.0f, 0.66f, 0.55f, 1.0f), library->gameObject()));
    utils->uIButtons.push_back(
        BottomButton(row, UIButton::Type::GradeRead, "GradeReadButton", "绘本", 300.0f, Color(0.98f, 0.9f, 0.5f, 1.0f), gradeRead->gameObject()));
    utils->uIButtons.push_back(BottomButton(row, UIButton::Type::FeedNubo, "FeedNuboButton", "喂 Nubo", 600.0f,
                                            Color(1.0f, 0.78f, 0.9f, 1.0f), feedNubo->gameObject()));
    utils->uIButtons.push_back(BottomButton(row, UIButton::Type::MiniGame, "MiniGameButton", "小游戏", 900.0f,
                                            Color(0.72f, 0.9f, 0.6f, 1.0f), miniGames->gameObject()));
    utils->uIButtons.push_back(
        BottomButton(row, UIButton::Type::Ocr, "OcrButton", "拍照识字", 1200.0f, Color(0.6f, 0.85f, 0.95f, 1.0f), ocr->gameObject()));
    auto* layout = row.Add<IconGridLayout>();
    // The layout gets the same nodes in the same order as the button list, so the order of the
    // calls above is the order on screen.
    for (const auto& button : utils->uIButtons) layout->icons.emplace_back(button->buttonVisual->transform());
    // One button and a gap apart.
    layout->offset = {300.0f, 0.0f};
    // The offset of 300 is a button 260 wide and a gap of 40, equal to the step between the x
    // values given above, so laying out the full row leaves it where it was built.
    utils->bottomIconLayout = layout;
    utils->firstDayTapHintParent = lesson.gameObject()->transform();
    hub->utils = utils;
    // Over the hub's screen, under its back button.
    miniGames->menu = MiniGameMenu::Place(canvas);
    gradeRead->PlacePage(canvas);
    // The back button over the mini-game menu, which has a canvas of its own: on a layer of the
    // whole screen with a canvas ordered above the menu's.
    UINode backLayer = canvas.Child("BackButtonLayer").Stretch();
    auto* backCanvas = backLayer.Add<engine::ui::Canvas>();
    // The sorting order below counts only with the override on; otherwise this nested canvas would
    // be drawn in its parent's order, under the mini-game menu.
    backCanvas->SetOverrideSorting(true);
    backCanvas->SetSortingOrder(MiniGameMenu::BackButtonSortingOrder);
    // A nested canvas takes touches through a raycaster of its own; without one the back button
    // would be seen but could not be pressed.
    backLayer.Add<engine::ui::GraphicRaycaster>();
    hub->backButton = Core::UIBackButton::Place(backLayer);

    // The library uses the hub's back button instead of one of its own, so this link has to wait
    // until the button has been placed.
    library->backButton = hub->backButton;
}

}  // namespace TB::QL::MainHub
