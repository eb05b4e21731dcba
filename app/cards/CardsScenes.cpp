/*
 * Builds the cards edition's two scenes, the start scene and the hub, as object trees in code and
 * then drives them. Registration ties the scene names to their builders; the start scene
 * initialises, waits for the game to launch, shows its buttons and leads through the download
 * offer and the camera permission into the hub. The hub wires its module buttons and runs one
 * module at a time, handing over through start and stop callbacks. Since many steps finish later,
 * callbacks hold references that are tested before use, and input is held back by ready flags in
 * the start scene and by numbered blockers in the hub.
 */
#include "app/cards/CardsScenes.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "app/cards/CardRules.h"
#include "app/cards/CardsAnalytics.h"
#include "app/cards/CardsPartHelper.h"
#include "app/cards/DLCService.h"
#include "engine/core/Resources.h"
#include "app/cards/MainHubInputBlocker.h"
#include "app/cards/MainHubSFX.h"
#include "app/cards/QRCode.h"
#include "app/cards/QRCodeCharacterCard.h"
#include "app/cards/QRCodeUI.h"
#include "app/cards/VisualHelper.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGAnimatorAdvance.h"
#include "app/core/InputBlocker.h"
#include "app/utils/EffectPlayer.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/vector/SvgPicture.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/cards/HubIconHead.h"
#include "tween/Shortcuts.h"
#include "TBFramework/common/MusicName.h"
#include "app/activities/MusicPlayer.h"
#include "app/shell/StartScene/StartScene.h"
#include "app/shell/UpdateChecker.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/minigames/Menu/MiniGameMenu.h"
#include "engine/core/Prefab.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/cards/UICharacterLibraryButton.h"
#include "app/core/QLLogger.h"
#include "app/core/SceneName.h"
#include "app/data/CharactersData.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/DownloadContents/CardsAccessibilityChecker.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/SceneSounds.h"
#include "app/shell/UIOverlay.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UINode;

const Color Ink(0.16f, 0.16f, 0.2f, 1.0f);
const Color Paper(0.98f, 0.95f, 0.88f, 1.0f);

// False until CardsEdition::Register runs; nothing here sets it back.
bool& Active() {
    static bool active = false;
    return active;
}

engine::ui::Button* FaceButton(const UINode& parent, const char* name, const std::string& label, Vector2 at, Vector2 size,
                               const Color& color) {
    UINode node = parent.Child(name).Position(at).Size(size);
    auto* button = node.AddButton(label, 56);
    // AddButton has already put an image on the node, so the face is restyled here and no second
    // image is added.
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    face->SetColor(color);
    Common::Popup::QLPopupTemplates::ButtonLabel(button)->SetColor(Ink);
    return button;
}

engine::ui::Text* Label(const UINode& parent, const char* name, Vector2 at, Vector2 size, int fontSize) {
    auto* text = parent.Child(name).Position(at).Size(size).AddText("", fontSize);
    text->SetColor(Ink);
    // Labels lie over buttons and pictures; left as raycast targets they could catch the taps
    // meant for what is beneath.
    text->SetRaycastTarget(false);
    return text;
}

// Also 0 while no child's records are loaded, so callers can log it without a check.
int LearnedCount() {
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    return records ? records->GetCharacterProgress() : 0;
}

}  // namespace

// --- edition ---

void CardsEdition::Register() {
    Active() = true;
    // Builders are registered under paths, so nothing is created yet. MiniGame::StartModule later
    // loads its menu by the same path constant used here.
    engine::Resources::RegisterPrefab(DLCService::IconPath, &DLCService::BuildIcon);
    engine::Resources::RegisterPrefab(MiniGame::MinigameMenuPath, &MiniGame::BuildMenu);
    // The scene manager gets a builder for each scene name. Loading the start scene again, as the
    // hub's back button does, goes through this name.
    engine::SceneManager::Register(Common::ToString(Common::SceneName::StartScene), [](engine::Scene) { CardsStartScene::Build(); });
    engine::SceneManager::Register(Common::ToString(Common::SceneName::MainHub), [](engine::Scene) { CardsHubScene::Build(); });
}

bool CardsEdition::IsActive() { return Active(); }

// --- character page ---

CharacterPage* CharacterPage::Place(const UINode& parent) {
    UINode root = parent.Child("CharacterPage").Size({700.0f, 900.0f});
    root.AddImage(Color::white(), Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    auto* page = root.Add<CharacterPage>();
    page->characterText = Label(root, "Character", {0.0f, 200.0f}, {600.0f, 320.0f}, 260);
    page->pinyinText = Label(root, "Pinyin", {0.0f, 390.0f}, {600.0f, 90.0f}, 64);
    page->card = QRCodeCharacterCard::Place(root.gameObject()->transform(), 0.0f);
    // The card is handed the page's own labels, so both refer to the same two texts. The labels
    // must exist before this point.
    page->card->_pinyin = page->pinyinText;
    page->card->_characterText = page->characterText;
    page->_chapterText = Label(root, "Chapter", {-150.0f, -110.0f}, {300.0f, 80.0f}, 52);
    page->_characterNumberText = Label(root, "Number", {150.0f, -110.0f}, {300.0f, 80.0f}, 52);
    page->_studyButton = FaceButton(root, "StudyButton", "学习", {-160.0f, -300.0f}, {280.0f, 140.0f}, Color(1.0f, 0.8f, 0.35f, 1.0f));
    page->_practiceButton = FaceButton(root, "PracticeButton", "练习", {160.0f, -300.0f}, {280.0f, 140.0f}, Color(0.55f, 0.8f, 0.5f, 1.0f));
    return page;
}

void CharacterPage::Setup(const Character& character, bool allowDisableStudyButton, std::function<void()> readyToEnterLessonCallback,
                          std::function<void()> readyToEnterPracticeCallback) {
    // Setup can run again for another character on the same page. Without clearing the old
    // listeners, one tap would start the check twice.
    _studyButton->onClick().RemoveAllListeners();
    _practiceButton->onClick().RemoveAllListeners();
    _studyButton->onClick().AddListener(engine::Bind(this, &CharacterPage::OnStudy));
    _practiceButton->onClick().AddListener(engine::Bind(this, &CharacterPage::OnPractice));
    _character = character;
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    const int proficiency = records ? records->GetCharacterData(character.ID).proficiency : 0;
    // The card receives a pointer, so it must be the page's own copy made above; the parameter may
    // be gone once Setup returns.
    if (card) card->Setup(&_character);
    LessonConfigs lesson;
    // Chapter 0 stands for a character without a lesson here, unlike GetChapterByCharacterId,
    // which answers 1 for it.
    const int chapter = LessonConfigsContainer::GetConfigsByCharacterId(character.ID, lesson) ? lesson.Chapter : 0;
    _chapterText->SetText(CardRules::GetChapterText(chapter));
    _characterNumberText->SetText(CardRules::GetCharacterNumberText(character.ID));
    QLLogger::Log("CharacterPage", engine::Format("proficiency : {0}", proficiency));
    // Practice is offered from proficiency 1. Study is locked only at proficiency 0 and when the
    // caller allows locking: at 0 with allowDisableStudyButton false it can still be tapped.
    _practiceButton->gameObject()->SetActive(proficiency >= 1);
    _studyButton->SetInteractable(proficiency >= 1 || !allowDisableStudyButton);
    _readyToEnterLessonCallback = std::move(readyToEnterLessonCallback);
    _readyToEnterPracticeCallback = std::move(readyToEnterPracticeCallback);
}

void CharacterPage::SetStars(int proficiency) {
    if (!card) return;
    card->SetStar(proficiency);
    QLLogger::Log("CharacterPage", engine::Format("star count : {0} , fill amount : {1}", card->StarCount(), card->FillAmount()));
}

void CharacterPage::PlayStarPerformance(int proficiency) {
    if (card) card->PlayStarPerformance(proficiency);
}

// Common gate for both buttons. It blocks the hub, sets the texts of the download prompt for this
// character's chapter, and runs the action only when the check succeeds.
void CharacterPage::CheckAccessibility(std::function<void()> passed) {
    if (!MainHub::IsAllowToInteract()) return;
    // Held until the check answers, so a second tap on either button is turned away by the test
    // above.
    const int blocker = MainHub::InputBlocker().AddBlocker();
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTapLite);
    const auto [first, last] = CardsPartHelper::GetCharacterRangeInChapterByCharacterId(_character.ID);
    using Core::DownloadContents::RemoteContentUI;
    // Format fills in the chapter's card numbers, so a character of chapter 2 is announced as
    // 24~46. The size marker in square brackets is not one of its arguments.
    RemoteContentUI::PrepareSpecialUIMessages(
        "下载提示", engine::Format("{0}~{1}号字卡讲解还未下载，如需学习，\n请下载资源包，大小约 [sizeInMb]Mb。", first, last),
        engine::Format("{0}~{1}号字卡努力搬运中……", first, last), "");
    engine::Ref<CharacterPage> self(this);
    CardsAccessibilityChecker().Check(
        CardsAccessibilityChecker::CheckType::Character,
        [self, blocker, passed = std::move(passed)](bool ok) {
            // The special texts and the blocker are released on success and on failure, and before
            // the page is tested, so a page that has gone away cannot leave the hub blocked.
            RemoteContentUI::ClearSpecialMessage();
            MainHub::InputBlocker().RemoveBlocker(blocker);
            // The actions given by OnStudy and OnPractice capture a plain this, so the page must
            // be tested before they run.
            if (ok && self) passed();
        },
        _character.ID);
}

void CharacterPage::OnStudy() {
    CheckAccessibility([this] {
        // The owner's callback comes before the jump, so anything it has to put in place is there
        // when the lesson starts loading.
        if (_readyToEnterLessonCallback) _readyToEnterLessonCallback();
        Common::GameJumpHelper::JumpToReviewCharacterSector(_character.ID);
    });
}

void CharacterPage::OnPractice() {
    CheckAccessibility([this] {
        if (_readyToEnterPracticeCallback) _readyToEnterPracticeCallback();
        // Unlike the lesson jump, this call is given no character id.
        Common::GameJumpHelper::JumpToImportantCharacterPractice();
    });
}

// --- start scene ---

namespace {

// A piece of the title artwork at `at`: its first clip's first frame as the picture shown while
// nothing plays, and the animator of its clips over it, drawn at `order` among the pieces.
template <class Animator>
Animator* StartArt(const UINode& parent, const char* name, Vector2 at, std::initializer_list<const char*> clips, int order) {
    // Position and scale are kept apart: the node is placed in canvas units, and the child below
    // it carries the factor of 100.
    UINode node = parent.Child(name).Position(at);
    auto* art = engine::GameObject::Create("Art", node.gameObject()->transform());
    // Filled in before it wakes, as a content file would be.
    art->SetActive(false);
    // Pictures are read at 100 of their units to a world unit: one canvas unit each.
    art->transform()->SetLocalScale(engine::Vector3::one() * 100.0f);
    // At least one clip is required, since the first is read without a check.
    const std::string first = *clips.begin();
    auto* svg = art->AddComponent<engine::vector::SvgPicture>();
    // The still picture's path is derived from the first clip's name: Pad_Show gives
    // Pad_ShowFrames/Pad_Show_0 below the art folder.
    svg->picture = engine::AssetRef::Resource(std::string(CardsStartScene::ArtFolder) + first + "Frames/" + first + "_0");
    svg->sortingOrder = order;
    auto* animator = art->AddComponent<Animator>();
    for (const char* clip : clips) animator->clips.push_back(engine::AssetRef::Resource(std::string(CardsStartScene::ArtFolder) + clip));
    art->SetActive(true);
    return animator;
}

}  // namespace

engine::GameObject* CardsStartScene::BuildReadyEffect(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("ReadySparkles", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->SetLoop(true);
    particles->SetDuration(1.0f);
    particles->SetStartLifetime(1.2f);
    // Six sparkles a second living 1.2 seconds keep about seven in the air. At speed 0.6 each
    // drifts about 0.72 units, in any direction, because the spread is a full circle and gravity
    // is off.
    particles->SetEmissionRate(6.0f);
    particles->SetStartSpeed(0.6f);
    particles->SetStartSize(0.25f);
    particles->SetSpreadAngle(360.0f);
    particles->SetGravityModifier(0.0f);
    particles->SetStartColor(Color(1.0f, 0.95f, 0.6f, 1.0f));
    go->AddComponent<engine::ParticleSystemRenderer>();
    return go;
}

void CardsStartScene::Build() {
    // The scene is built again on each return from the hub, so the effect is registered the first
    // time only.
    if (!engine::Resources::IsPrefabRegistered(ReadyEffectPath)) engine::Resources::RegisterPrefab(ReadyEffectPath, &BuildReadyEffect);
    const UINode canvas = Core::UIOverlay::CreateForScene("StartScene").canvas;
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.98f, 0.86f, 0.55f, 1.0f))->SetRaycastTarget(false);
    auto* sounds = Core::SceneSounds::Place("StartScene", {Core::SceneSounds::StartSceneList, Core::SceneSounds::CardsList});
    // Woken once its references are in: its initialisation starts as it wakes.
    auto* sceneObject = engine::GameObject::Create("StartScene");
    sceneObject->SetActive(false);
    auto* scene = sceneObject->AddComponent<CardsStartScene>();
    scene->soundPlayer = sounds ? sounds->SingleSoundPlayer() : nullptr;

    // The title artwork draws between the backdrop and the buttons' own canvas.
    UINode art = canvas.Child("Artwork").Stretch();
    auto* visual = art.Add<VisualHelper>();
    scene->visual = visual;
    // The last argument is the drawing order: light, pad, card, logo and mascot take 1 to 5 and
    // the sparkles 6, all below the 10 of the button canvas. A new piece has to stay under 10 or
    // it will cover the buttons.
    visual->light = StartArt<Core::SVGAnimator>(art, "Light", {0.0f, 300.0f}, {"Light_Show", VisualHelper::LightIdleClip}, 1);
    visual->pad = StartArt<Core::SVGAnimator>(art, "Pad", {0.0f, -250.0f}, {"Pad_Show"}, 2);
    visual->card = StartArt<Core::SVGAnimator>(art, "Card", {0.0f, -40.0f}, {"Card_Show"}, 3);
    visual->logo = StartArt<Core::SVGAnimator>(art, "Logo", {0.0f, 300.0f}, {"Logo_Show"}, 4);
    visual->mascot =
        StartArt<Core::SVGAnimatorAdvance>(art, "Tobrik", {-640.0f, -170.0f}, {"Tobrik_Hello", VisualHelper::MascotIdleClip}, 5);
    // One effect on either side of the middle; the sign of x also picks the object's name.
    for (const float x : {-520.0f, 520.0f}) {
        auto* effect = art.Child(x < 0.0f ? "ReadyEffectLeft" : "ReadyEffectRight").Position({x, 320.0f}).Add<Utils::EffectPlayer>();
        effect->particlePrefab = engine::Resources::LoadPrefab(ReadyEffectPath);
        effect->sortingOrder = 6;
        visual->readyEffects.push_back(effect);
    }

    UINode buttons = canvas.Child("Buttons").Stretch();
    auto* buttonCanvas = buttons.Add<engine::ui::Canvas>();
    buttonCanvas->SetOverrideSorting(true);
    buttonCanvas->SetSortingOrder(10);
    // The buttons sit on a nested canvas with its own sorting, which needs its own raycaster for
    // taps to reach them.
    buttons.Add<engine::ui::GraphicRaycaster>();
    scene->startButton = FaceButton(buttons, "StartButton", "开始", {0.0f, -400.0f}, {420.0f, 180.0f}, Color::white());
    visual->normalVisual = scene->startButton->transform();
    // Hidden until the scene is ready; ShowButtons asks the visual to show it and connects the
    // tap.
    scene->startButton->gameObject()->SetActive(false);
    // Never brought on screen here: the login visual waits at nothing where the start button is.
    auto* login = FaceButton(buttons, "LoginButton", "登录", {0.0f, -400.0f}, {420.0f, 180.0f}, Color::white());
    login->SetInteractable(false);
    login->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
    login->gameObject()->SetActive(false);
    visual->loginVisual = login->transform();
    UINode myCenter = buttons.Child("MyCenterButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-200.0f, -110.0f}).Size({300.0f, 120.0f});
    FaceButton(myCenter, "Face", "家长中心", {0.0f, 0.0f}, {300.0f, 120.0f}, Color(0.33f, 0.62f, 0.42f, 1.0f));
    scene->_myCenterButton = myCenter.Add<Core::UIMyCenterButton>();
    scene->_myCenterButton->visual = myCenter.rectTransform();
    sceneObject->SetActive(true);
}

void CardsStartScene::InitializeProgressManager() {
    DataManagement::RuntimeDataManager::EditorDirectRunMode = false;
    // Not waited for: the scene logic runs once the game manager says the game has launched.
    _gameManagerStart = GameManager::Initialize(false);
}

// Returned by reference because EnterHub clears it. While it is true, SceneLogic plays the opening
// animation before the buttons; afterwards the scene opens in its ready pose. The registered reset
// restores it to true with the other static state.
bool& CardsStartScene::IsFirstTimeEnter() {
    static bool first = true;
    static const engine::StaticStateReset reset("TB::QL::Cards::CardsStartScene::IsFirstTimeEnter", [] { first = true; });
    return first;
}

engine::Routine CardsStartScene::DoInitialize(std::function<void()> done) {
    co_await StartScene::StartScene::ForceLandscape();
    if (visual) visual->Initialize();
    if (_myCenterButton) {
        _myCenterButton->Setup();
        _myCenterButton->ToggleVisual(false, false);
    }
    // On a return from the hub the artwork stands ready at once, as SceneLogic will skip the
    // opening animation.
    if (!IsFirstTimeEnter() && visual) visual->ShowReadyAnimationPose();
    // The base class gets an empty callback, so done is reported once, at the end of this routine,
    // after the back key is connected.
    co_await BaseScene::DoInitialize({});
    // The keyboard manager comes with the game manager's start.
    if (auto* keyboard = Common::MobileKeyboardManager::Instance())
        keyboard->AddBackListener(engine::Bind(this, &CardsStartScene::OnBackButton), 1);
    StartScene::StartScene::DecideQuality();
    if (done) done();
}

void CardsStartScene::OnDestroy() {
    // Undoes what DoInitialize and SceneLogic registered. The bindings must name the same object
    // and method as when they were added.
    if (auto* keyboard = Common::MobileKeyboardManager::Instance())
        keyboard->RemoveBackListener(engine::Bind(this, &CardsStartScene::OnBackButton));
    Base::TBBaseAccountProxyManager::Instance().OnUserLoginStateChanged.Remove(
        engine::Bind(this, &CardsStartScene::HandleOnLoginStateChanged));
    // True if the scene goes away between EnterHub and the end of its animation. Without this the
    // blocker would outlast the scene that owns it.
    if (_blocking) Core::InputBlocker::RemoveBlocker(this);
    BaseScene::OnDestroy();
}

void CardsStartScene::OnBackButton() {
    // Ignored before the buttons are shown and again once EnterHub has begun.
    if (_isReadyToInteract) StartScene::StartScene::ShowQuitPopup();
}

void CardsStartScene::DoStart() {
    // The game may launch before or after this scene starts, so the logic runs at once or is
    // queued for the launch event.
    if (GameManager::IsGameLaunched()) SceneLogic();
    else GameManager::OnGameLaunched().Add({this, [this] { SceneLogic(); }});
}

// The direction of the change does not matter: login and logout both bring up the start button.
void CardsStartScene::HandleOnLoginStateChanged(bool /*loggedIn*/) {
    if (visual) visual->ShowStartButton();
}

void CardsStartScene::SceneLogic() {
    // Guards against a second run, which would check for updates again and add the login listener
    // twice.
    if (_isReadyToInteract || _sceneLogicRan) return;
    _sceneLogicRan = true;
    // The parents' center's download button, made once the game runs and kept for the process.
    static const auto dlc = std::make_unique<DLCService>();
    CardsAnalytics::LogSplashScreen();
    engine::Ref<CardsStartScene> self(this);
    Core::UpdateChecker::CheckForUpdates([self] {
        // The update check answers later, when the scene may already have been destroyed.
        if (!self) return;
        Core::MusicPlayer::PlayMusic(Common::MusicName::BGM_MainHub);
        Base::TBBaseAccountProxyManager::Instance().OnUserLoginStateChanged.Add(
            engine::Bind(self.get(), &CardsStartScene::HandleOnLoginStateChanged));
        // The opening animation needs both a first visit and a visual; in the other cases the
        // buttons appear directly, since nothing else would make the scene ready.
        if (!IsFirstTimeEnter() || !self->visual) {
            self->ShowButtons();
            return;
        }
        self->visual->StartAnimationFlow([self] {
            if (self) self->ShowButtons();
        });
    });
}

// Last step of both paths through SceneLogic and the point from which the scene accepts input.
void CardsStartScene::ShowButtons() {
    if (visual) visual->ShowStartButton();
    if (_myCenterButton) _myCenterButton->ToggleVisual(true, true);
    // OnBackButton, OnStart and EnterHub all test this flag.
    _isReadyToInteract = true;
    _ready = true;
    // Leaves a single listener even if the buttons are shown more than once.
    startButton->onClick().RemoveAllListeners();
    startButton->onClick().AddListener(engine::Bind(this, &CardsStartScene::OnStart));
    engine::Debug::Log("StartScene: buttons shown");
}

// The first tap ever offers the full download and then asks for the camera; later taps go straight
// to the camera. The stored key tells the two apart.
void CardsStartScene::OnStart() {
    if (!_isReadyToInteract) return;
    engine::Ref<CardsStartScene> self(this);
    auto askCamera = [self] {
        CardsAccessibilityChecker().CheckCameraPermission([self](bool granted) {
            // A refusal changes nothing: the scene stays ready and the child can tap start again.
            if (granted && self) self->EnterHub();
        });
    };
    if (engine::PlayerPrefs::HasKey(DownloadAssetsKey)) {
        askCamera();
        return;
    }
    // Written before the offer: it is made once, whatever the answer.
    engine::PlayerPrefs::SetInt(DownloadAssetsKey, 1);
    engine::PlayerPrefs::Save();
    using Core::DownloadContents::RemoteContentUI;
    RemoteContentUI::PrepareSpecialUIMessages(
        "下载提示", "推荐完整下载全部文字讲解资源，\n大小约 [sizeInMb]Mb。\n如有不便，可稍后使用时分组下载资源。", "", "完整下载");
    // The answer is ignored, because declining the download or failing it must not keep the child
    // out of the hub.
    CardsAccessibilityChecker().CheckAllAssets([askCamera](bool) {
        RemoteContentUI::ClearSpecialMessage();
        askCamera();
    });
}

void CardsStartScene::EnterHub() {
    // Tested again because the permission answer arrives after the tap. If two taps were both
    // granted, the first clears the flag and the second ends here.
    if (!_isReadyToInteract) return;
    if (soundPlayer) soundPlayer->Play(EnterHubSound);
    IsFirstTimeEnter() = false;
    _isReadyToInteract = false;
    if (_myCenterButton) _myCenterButton->ToggleVisual(false, true);
    // Nothing is tapped or swiped while the start button leads into the hub.
    Core::InputBlocker::AddBlocker(this);
    _blocking = true;
    engine::Debug::Log(std::string("StartScene: enter hub, playing ") + EnterHubSound);
    engine::Ref<CardsStartScene> self(this);
    const auto load = [self] {
        if (!self) return;
        // The blocker is lifted before the load and the flag cleared with it, so OnDestroy does
        // not remove it a second time.
        Core::InputBlocker::RemoveBlocker(self.get());
        self->_blocking = false;
        Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
    };
    // The scene change waits for the enter animation; with no visual there is nothing to wait for.
    if (visual) visual->PlayEnterAnimation(load);
    else load();
}

// --- hub ---

void CardsHubScene::Build() {
    // Sets up the hub's areas for scanning, games and trophies, which share one rectangle, then
    // the layers above them. Nothing is started here; SceneLogic picks the first module.
    const UINode canvas = Core::UIOverlay::CreateForScene("MainHub").canvas;
    canvas.Child("Backdrop").Stretch().AddImage(Paper)->SetRaycastTarget(false);
    auto* sounds = Core::SceneSounds::Place("MainHub", {Core::SceneSounds::CardsList});
    auto* scene = engine::GameObject::Create("MainHub")->AddComponent<CardsHubScene>();
    scene->soundPlayer = sounds ? sounds->SingleSoundPlayer() : nullptr;
    UINode area = canvas.Child("ModuleArea").Position({0.0f, 60.0f}).Size({1800.0f, 860.0f});

    // Scanning: the camera on the left, the card's page on the right.
    UINode scan = area.Child("QRCode").Stretch();
    auto* qrCode = scan.Add<QRCode>();
    qrCode->ui = QRCodeUI::Place(scan.Child("QRCodeUI").Position({-360.0f, -40.0f}).Size({880.0f, 660.0f}), 880.0f, 660.0f, 520.0f);
    qrCode->characterPage = CharacterPage::Place(scan.Child("Page").Position({560.0f, 0.0f}));
    qrCode->characterPage->gameObject()->SetActive(false);
    FaceButton(scan, "SwitchCameraButton", "换镜头", {-560.0f, 350.0f}, {280.0f, 110.0f}, Color::white())
        ->onClick()
        .AddListener(engine::Bind(qrCode, &QRCode::SwitchCamera));
    UINode library = scan.Child("CharacterLibraryButton").Position({-140.0f, 350.0f}).Size({440.0f, 110.0f});
    qrCode->characterLibraryButton = library.Add<UICharacterLibraryButton>();
    FaceButton(library, "Button", "字卡库", {-60.0f, 0.0f}, {300.0f, 110.0f}, Color(1.0f, 0.8f, 0.35f, 1.0f));
    qrCode->characterLibraryButton->_progressText = Label(library, "Progress", {160.0f, 0.0f}, {160.0f, 90.0f}, 44);

    UINode games = area.Child("MiniGame").Stretch();
    auto* miniGame = games.Add<MiniGame>();
    // The module's area is switched on by SwitchToModule just before the module starts.
    games.gameObject()->SetActive(false);

    UINode trophies = area.Child("Trophy").Stretch();
    auto* trophy = trophies.Add<Trophy>();
    trophies.gameObject()->SetActive(false);

    // The child's head and name, bottom right beside the module buttons.
    UINode head = canvas.Child("IconHead").Anchors({1.0f, 0.0f}, {1.0f, 0.0f}).Position({-160.0f, 80.0f}).Size({320.0f, 120.0f});
    auto* iconHead = head.Add<HubIconHead>();
    // Makes one head: a coloured disc or plate with a label, neither of which catches taps. The
    // object is returned so the icon can switch it on and off.
    const auto headFace = [&head](const char* name, float x, const Color& colour, const char* label) {
        UINode face = head.Child(name).Position({x, 0.0f}).Size({100.0f, 100.0f});
        face.AddImage(colour, Common::Popup::QLPopupTemplates::ButtonPicture)->SetRaycastTarget(false);
        Label(face, "Text", {0.0f, 0.0f}, {100.0f, 100.0f}, 56)->SetText(label);
        return face.gameObject();
    };
    iconHead->_maleHead = headFace("MaleHead", -105.0f, Color(0.62f, 0.8f, 0.98f, 1.0f), "男");
    iconHead->_femaleHead = headFace("FemaleHead", -0.0f, Color(0.98f, 0.75f, 0.82f, 1.0f), "女");
    UINode holder = head.Child("ChildNameHolder").Position({95.0f, 0.0f}).Size({130.0f, 120.0f});
    iconHead->_childNameHolder = holder.gameObject();
    iconHead->_childName = Label(holder, "ChildName", {0.0f, 0.0f}, {130.0f, 120.0f}, 30);

    // The back button over the mini-game menu, which has a canvas of its own.
    UINode backLayer = canvas.Child("BackButtonLayer").Stretch();
    auto* backCanvas = backLayer.Add<engine::ui::Canvas>();
    backCanvas->SetOverrideSorting(true);
    // Takes its order from the menu's own constant, so the back button stays above the menu if the
    // menu's order changes.
    backCanvas->SetSortingOrder(::TB::QL::MainHub::MiniGameMenu::BackButtonSortingOrder);
    backLayer.Add<engine::ui::GraphicRaycaster>();
    scene->backButton = Core::UIBackButton::Place(backLayer);
    // The general buttons, bottom left beside the module buttons, over every module as the back button is.
    UINode row = backLayer.Child("UIButtons").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Position({100.0f, 80.0f}).Size({150.0f, 130.0f});
    UINode myCenter = row.Child("MyCenterButton").Size({150.0f, 130.0f});
    auto* myCenterFace = FaceButton(myCenter, "Face", "家长\n中心", {0.0f, 0.0f}, {150.0f, 130.0f}, Color(0.33f, 0.62f, 0.42f, 1.0f));
    Common::Popup::QLPopupTemplates::ButtonLabel(myCenterFace)->SetFontSize(40);
    auto* myCenterButton = myCenter.Add<Core::UIMyCenterButton>();
    myCenterButton->visual = myCenter.rectTransform();
    scene->uiButtons.push_back(myCenterButton);

    const std::vector<std::pair<const char*, ModuleBase*>> modules = {{"扫一扫", qrCode}, {"游戏", miniGame}, {"奖杯", trophy}};
    // Left of the middle, so the row stays clear of the child's head in the corner on a narrower screen.
    float x = -480.0f;
    // List order is button order. Buttons are 360 wide and stand 420 apart, at x -480, -60 and
    // 360, which leaves gaps of 60.
    for (const auto& [label, module] : modules) {
        ModuleButton entry;
        const std::string name = std::string(ToString(module->GetModuleType())) + "Button";
        entry.button = FaceButton(canvas, name.c_str(), label, {x, -460.0f}, {360.0f, 130.0f}, Color::white());
        entry.module = module;
        scene->moduleButtons.push_back(entry);
        x += 420.0f;
    }
}

engine::Routine CardsHubScene::DoInitialize(std::function<void()> done) {
    // As in the start scene, the base class gets no callback; done is called here once it has
    // finished.
    co_await BaseScene::DoInitialize({});
    if (done) done();
    backButton->Setup([this] { GoBack(); });
    backButton->ToggleVisual(true, true);
    // Must be in place before SceneLogic connects the module buttons, whose taps play sounds
    // through MainHub::SFX().
    MainHub::SetSFX(std::make_unique<MainHubSFX>(soundPlayer));
    if (GameManager::IsGameLaunched()) SceneLogic();
    else GameManager::OnGameLaunched().Add({this, [this] { SceneLogic(); }});
}

void CardsHubScene::DoStart() { _ready = true; }

void CardsHubScene::SceneLogic() {
    CardsAnalytics::LogHub(LearnedCount());
    Core::MusicPlayer::PlayMusic(Common::MusicName::BGM_MainHub);
    for (auto* button : uiButtons) {
        button->Setup();
        // Grown in from nothing.
        button->ToggleVisual(false, false);
        button->ToggleVisual(true, true);
    }
    for (auto& entry : moduleButtons) {
        ModuleBase* module = entry.module;
        // The delegate is tied to the scene and captures the module pointer by value, not the
        // loop's entry.
        entry.button->onClick().AddListener(engine::Delegate<void()>(this, [this, module] { HandleOnModuleButton(module); }));
        ToggleVisual(module, false);
    }
    // Stays None when no start action is set, and the choice of first module has to cope with
    // that.
    MainHubStartAction::ActionType action = MainHubStartAction::ActionType::None;
    DataManagement::RuntimeDataManager::MainHubStartAction.GetAction(action);
    const ModuleType first = MainHub::FirstModuleFor(action, DataManagement::RuntimeDataManager::CurrentMiniGameContext);
    // Starts the module of the wanted type. If no button has that type, no module starts and the
    // hub waits for a tap.
    for (auto& entry : moduleButtons)
        if (entry.module->GetModuleType() == first) {
            SwitchToModule(entry.module);
            break;
        }
}

void CardsHubScene::HandleOnModuleButton(ModuleBase* module) {
    // A tap on the running module is dropped, which spares it a needless stop and restart.
    if (!MainHub::IsAllowToInteract() || module == _currentModule) return;
    const int progress = LearnedCount();
    switch (module->GetModuleType()) {
        case ModuleType::QRCode: CardsAnalytics::LogHubScan(progress); break;
        case ModuleType::MiniGame: CardsAnalytics::LogHubGame(progress); break;
        case ModuleType::Trophy: {
            const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
            // Without records the event carries an empty list; otherwise it has one entry per
            // chapter.
            CardsAnalytics::LogHubProgress(progress, records ? CardsPartHelper().GetTotalChapterLearnedState(*records) : std::vector<int>{});
            break;
        }
    }
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonTap);
    // Blocks the hub for a short interval after the tap, so a quick second tap cannot begin
    // another switch on top of this one. The delayed call needs just the id, not the scene.
    const int blocker = MainHub::InputBlocker().AddBlocker();
    ::DelayInvoker::Invoke(this, std::function<void()>([blocker] { MainHub::InputBlocker().RemoveBlocker(blocker); }),
                                 MainHub::ButtonTapInterval);
    SwitchToModule(module);
}

// Hands over in steps: the old module stops, its area is hidden, and then the new one is shown and
// started. The steps are chained through callbacks, so a module that fails to call back halts the
// switch.
void CardsHubScene::SwitchToModule(ModuleBase* module) {
    if (!module) return;
    auto start = [this, module] {
        // Shown before StartModule, so the module starts on an active object.
        module->gameObject()->SetActive(true);
        module->StartModule([this, module] {
            // Set when the module reports its start, not at the tap. Until then _currentModule
            // still names the previous module.
            _currentModule = module;
            ToggleVisual(module, true);
            QLLogger::Log("MainHub", std::string("module ") + ToString(module->GetModuleType()) + " started");
        });
    };
    // The first module after loading has nothing to stop.
    if (!_currentModule) {
        start();
        return;
    }
    ModuleBase* previous = _currentModule;
    // The old button loses its highlight at once, while the new one gains it after the start
    // callback.
    ToggleVisual(previous, false);
    previous->StopModule([previous, start] {
        previous->gameObject()->SetActive(false);
        start();
    });
}

void CardsHubScene::ToggleVisual(ModuleBase* module, bool on) {
    for (auto& entry : moduleButtons)
        if (entry.module == module)
            entry.button->GetComponent<engine::ui::Image>()->SetColor(on ? Color(1.0f, 0.8f, 0.35f, 1.0f) : Color::white());
}

void CardsHubScene::GoBack() {
    // Shares the blockers with the module buttons, so leaving is refused during a switch pause or
    // a download check.
    if (!MainHub::IsAllowToInteract()) return;
    MainHub::SFX().PlaySound(MainHubSFX::Type::ButtonBack);
    Common::LoaderHelper::LoadScene(Common::SceneName::StartScene);
}

void CardsHubScene::OnDestroy() {
    // The blockers belong to MainHub and not to this scene, so one still held when the scene ends
    // could lock the next hub.
    MainHub::InputBlocker().Clear();
    BaseScene::OnDestroy();
}

// --- trophies and games ---

void Trophy::StartModule(std::function<void()> callback) {
    auto& manager = TrophyModuleManager::Instance();
    // The trophy page opens first, and the library is then opened on top of it when the child
    // returns to it.
    manager.ShowTrophyPage(transform());
    auto& action = DataManagement::RuntimeDataManager::MainHubStartAction;
    if (action.HasAction(MainHubStartAction::ActionType::CharacterLibrary)) {
        // Remains -1, the library's own default for no start character, if the action carries no
        // id.
        int characterId = -1;
        action.GetParam(characterId);
        manager.OpenCharacterLibrary("ReOpen", characterId, {});
        // Used up here; otherwise each later visit to the trophies would open the library again.
        action.ClearAction();
    }
    if (callback) callback();
}

void Trophy::StopModule(std::function<void()> callback) {
    // Closing is immediate here, so the callback follows directly and the hub can go on to the
    // next module.
    TrophyModuleManager::Instance().CloseTrophyPage();
    if (callback) callback();
}

::TB::QL::MainHub::MiniGameMenu* MiniGame::Menu() const { return _miniGameMenu.get(); }

// The builder that CardsEdition::Register stores under the path StartModule loads from.
engine::GameObject* MiniGame::BuildMenu(engine::Transform* parent) {
    UINode holder = UINode(parent ? parent->gameObject() : nullptr).Child("MiniGameMenu");
    if (!parent) holder = UINode(engine::GameObject::CreateUI("MiniGameMenu"));
    holder.Stretch();
    ::TB::QL::MainHub::MiniGameMenu::Place(holder);
    return holder.gameObject();
}

void MiniGame::StartModule(std::function<void()> callback) {
    // Reported before the menu is made, so the hub marks this module as current even when the menu
    // cannot be loaded.
    if (callback) callback();
    // A menu that still exists is kept, and no second one is laid over it.
    if (_miniGameMenu) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(MinigameMenuPath);
    if (!prefab) return;
    engine::GameObject* holder = prefab->Instantiate(transform());
    _menuHolder = holder;
    _miniGameMenu = holder->GetComponentInChildren<::TB::QL::MainHub::MiniGameMenu>(true);
    if (!_miniGameMenu) return;
    _miniGameMenu->Setup();
    engine::Ref<MiniGame> self(this);
    _miniGameMenu->DoStartLogic([self](bool opened) {
        // Back from a game: its result page, then its star page, over the menu.
        if (opened && self && self->_miniGameMenu) self->_miniGameMenu->ShowResults();
    });
}

void MiniGame::StopModule(std::function<void()> callback) {
    // Called first, so the hub has already hidden this area and begun the next module when the
    // menu's own stop logic runs.
    if (callback) callback();
    if (!_miniGameMenu) return;
    engine::Ref<MiniGame> self(this);
    _miniGameMenu->DoStopLogic([self] {
        if (!self) return;
        // The menu is destroyed once its stop logic has finished. Clearing both references lets
        // the next StartModule create a fresh one.
        if (self->_menuHolder) engine::Destroy(self->_menuHolder.get());
        self->_menuHolder = nullptr;
        self->_miniGameMenu = nullptr;
    });
}

}  // namespace TB::QL::Cards
