/*
 * Builds the start scene in code and runs it up to the handover to the hub. The first visit plays
 * an intro while a data sync runs, waits for that sync if needed, checks for updates, may show the
 * WeChat popup and ends with either the start button or the login and skip pair. Later visits go
 * straight to the start button. Steps follow one another through callbacks, and those holding a
 * self reference do nothing once the scene is gone. _currentState decides which input counts, and
 * _transitionStarted lets the move to the hub begin only once.
 */
#include "app/shell/StartScene/StartScene.h"

#include <array>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/MusicName.h"
#include "app/activities/MusicPlayer.h"
#include "TBFramework/common/Utilities/QualityHelper.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/UIMyCenterButton.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/Popup/QLGenericPopUp.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/SceneSounds.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/StartScene/StartButton.h"
#include "app/shell/StartScene/StartSceneAnimationHelper.h"
#include "app/shell/StartScene/CardsFallAnimaiton.h"
#include "app/shell/Loader.h"
#include "engine/animation/Animator.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/UIOverlay.h"
#include "app/shell/UpdateChecker.h"
#include "app/shell/UserStateHelper.h"
#include "app/shell/QLOrientationController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "app/core/MainHubFlags.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::StartScene {
namespace {

// Kept outside the scene object, so it outlives one visit: when the scene is entered again it
// reads false and the intro is skipped. The static reset sets it back to true.
bool& FirstTimeFlag() {
    static bool firstTime = true;
    static const engine::StaticStateReset reset("TB::QL::StartScene::StartScene", [] { firstTime = true; });
    return firstTime;
}

StartButton* AddButton(const engine::ui::UINode& canvas, const char* name, const char* label, engine::Vector2 at) {
    engine::ui::UINode node = canvas.Child(name).Position(at).Size({420.0f, 150.0f});
    auto* button = node.AddButton(label, 64);
    // The label is white: a deep orange face.
    auto* face = node.Get<engine::ui::Image>();
    face->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    face->SetColor(engine::Color(0.85f, 0.4f, 0.05f, 1.0f));
    auto* start = node.Add<StartButton>();
    start->visual = node.rectTransform();
    start->button = button;
    // Hidden until the start-up has decided which buttons to offer.
    button->SetInteractable(false);
    start->visual->SetLocalScale({0.0f, 0.0f, 1.0f});
    // Clicks go through HandleOnClick, which drops them unless the button has finished showing.
    button->onClick().AddListener(engine::ui::UIEvent<>::Handler(start, [start] { start->HandleOnClick(); }));
    return start;
}

// Announces each stage of the start-up by name to the listeners of OnStep.
void Step(const char* name) { StartScene::OnStep().Invoke(name); }

constexpr const char* MascotPicture = "TBGenericPopup/Header/Tobrik_Nubo_Wave";
constexpr std::array<const char*, 8> CardCharacters = {"人", "口", "大", "小", "山", "水", "日", "月"};

// A character card: a white card with the character in dark ink.
void AddCardFace(engine::ui::UINode& node, const char* character) {
    node.AddImage(engine::Color::white(), Common::Popup::QLPopupTemplates::CardPicture)->SetRaycastTarget(false);
    auto* text = node.Child("Character").Stretch().AddText(character, 90);
    text->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 1.0f));
    text->SetRaycastTarget(false);
}

}  // namespace

// The event is shared by all visits to the scene, so listeners stay subscribed from one to the
// next until the static reset clears them.
engine::Event<std::string>& StartScene::OnStep() {
    static engine::Event<std::string> event;
    static const engine::StaticStateReset reset("TB::QL::StartScene::OnStep", [] { event.Clear(); });
    return event;
}

bool StartScene::FirstTime() { return FirstTimeFlag(); }

// The list is kept by hand: a picture newly used in BuildScene is decoded ahead only when its name
// is added here too.
const std::vector<std::string>& StartScene::Pictures() {
    // The cross-promotion panel's and the parents' button's cards are drawn over the scene too.
    static const std::vector<std::string> pictures = {Common::Popup::QLPopupTemplates::CardPicture, MascotPicture,
                                                      Common::Popup::QLPopupTemplates::ButtonPicture, "TBGenericPopup/Card"};
    return pictures;
}

void StartScene::DecodePicturesAhead() {
    engine::TextureCache::DecodeAhead(Pictures());
    engine::Debug::Log("StartScene: decoding " + std::to_string(engine::TextureCache::decodingAhead()) + " pictures ahead");
}

// Makes the canvas, the stage with its cards and mascot, the card rain and the buttons, then hands
// them to the animation helper and the scene object through their public fields. Backdrop, logo
// and buttons are children of the canvas and not of the stage, so moving the stage does not carry
// them along.
void StartScene::BuildScene() {
    // Drawn by a camera of the scene, so the framework's popups and the loader's cover lie on top of it.
    const engine::ui::UINode canvas = Core::UIOverlay::CreateForScene("StartScene").canvas;
    canvas.Child("Backdrop").Stretch().AddImage(engine::Color(0.55f, 0.8f, 0.95f, 1.0f));
    auto* helper = canvas.Add<StartSceneAnimationHelper>();
    // The stage moves under the camera: it starts high up, so the intro's camera comes down.
    engine::ui::UINode stage = canvas.Child("Stage").Size({1920.0f, 1080.0f});
    helper->camera = stage.rectTransform();
    for (int i = 0; i < 6; ++i) {
        // Centres run from -380 to 370 in steps of 150; with cards 130 wide that leaves gaps of
        // 20.
        const float x = -380.0f + 150.0f * static_cast<float>(i);
        engine::ui::UINode backCard = stage.Child("Card" + std::to_string(i)).Position({x, -430.0f}).Size({130.0f, 130.0f});
        // The remainder keeps the index valid should the row ever grow past the number of
        // characters.
        AddCardFace(backCard, CardCharacters[static_cast<size_t>(i) % CardCharacters.size()]);
        helper->cards.push_back(backCard.rectTransform());
    }
    engine::ui::UINode mascot = stage.Child("TobrikNubo").Size({360.0f, 360.0f});
    mascot.AddImage(engine::Color::white(), MascotPicture)->SetRaycastTarget(false);
    helper->tobrikNuboAnimator = mascot.gameObject()->AddComponent<engine::Animator>();
    StartSceneAnimationHelper::AddMascotClips(*helper->tobrikNuboAnimator);
    engine::ui::UINode rain = stage.Child("CardsFall");
    engine::ui::UINode rainCard = rain.Child("CardTemplate").Size({160.0f, 160.0f});
    AddCardFace(rainCard, CardCharacters[0]);
    // Only copies of this card fall. The template stays hidden, and its first character is
    // replaced on each copy by a random one from _visualNames.
    rainCard.gameObject()->SetActive(false);
    auto* cardsFall = rain.Add<CardsFallAnimaiton>();
    cardsFall->card = rainCard.gameObject();
    cardsFall->_visualNames.assign(CardCharacters.begin(), CardCharacters.end());
    helper->cardsFallAnimaiton = cardsFall;
    engine::ui::UINode logo = canvas.Child("Logo").Size({1200.0f, 300.0f});
    logo.AddText("Quillora 识字", 180)->SetColor(engine::Color(0.13f, 0.33f, 0.55f, 1.0f));
    helper->logo = logo.rectTransform();
    Core::SceneSounds::Place(SceneName, {Core::SceneSounds::StartSceneList});
    auto* scene = engine::GameObject::Create(SceneName)->AddComponent<StartScene>();
    scene->animationHelper = helper;
    scene->startButton = AddButton(canvas, "StartButton", "开始", {0.0f, -250.0f});
    scene->_firstLoginButton = AddButton(canvas, "LoginButton", "登录", {-260.0f, -250.0f});
    scene->_skipButton = AddButton(canvas, "SkipButton", "跳过", {260.0f, -250.0f});
    engine::ui::UINode myCenter = canvas.Child("MyCenterButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-200.0f, -110.0f}).Size({300.0f, 120.0f});
    myCenter.AddButton("家长中心", 44);
    // White label: a green face, as the hub's parents' entry.
    auto* myCenterFace = myCenter.Get<engine::ui::Image>();
    myCenterFace->SetSprite(Common::Popup::QLPopupTemplates::ButtonPicture);
    myCenterFace->SetColor(engine::Color(0.33f, 0.62f, 0.42f, 1.0f));
    scene->_myCenterButton = myCenter.Add<Core::UIMyCenterButton>();
    scene->_myCenterButton->visual = myCenter.rectTransform();
}

void StartScene::InitializeProgressManager() { DataManagement::RuntimeDataManager::EditorDirectRunMode = false; }

void StartScene::OnDestroy() {
    // The scene can be left while it still waits for the sync, before HandleOnSyncFinish has had
    // the chance to remove itself.
    GameManager::OnSyncFinish().Remove(engine::Bind(this, &StartScene::HandleOnSyncFinish));
    if (auto* keyboard = Common::MobileKeyboardManager::Instance())
        keyboard->RemoveBackListener(engine::Bind(this, &StartScene::OnBackButton));
    // The framework layout (the cross-promotion panel, the center's open button) is this scene's:
    // it never outlives it, whichever way the scene was left.
    if (auto* handler = GameManager::FrameworkHandler()) handler->ToggleLayout(false, false);
    BaseScene::OnDestroy();
}

// Runs the setup in order: back button, landscape, base scene, quality, animations. The intro is
// started as a coroutine of its own and not awaited, so done is called without waiting for the
// intro or the steps after it.
engine::Routine StartScene::DoInitialize(std::function<void()> done) {
    Step("Initialize");
    if (auto* keyboard = Common::MobileKeyboardManager::Instance())
        keyboard->AddBackListener(engine::Bind(this, &StartScene::OnBackButton), Common::MobileKeyboardManager::COMMON_DEAFULT_PRIORITY);
    // Awaited before the rest, so the setup that follows begins only when the orientation change
    // has reported back.
    co_await ForceLandscape();
    co_await BaseScene::DoInitialize({});
    DecideQuality();
    if (animationHelper) {
        animationHelper->Initialize();
        if (animationHelper->cardsFallAnimaiton) animationHelper->cardsFallAnimaiton->Initialize();
    }
    StartCoroutine(StartIntroLogic());
    if (done) done();
}

engine::Routine StartScene::ForceLandscape() {
    // The flag is shared with the orientation callback, so it stays valid for whichever of the two
    // lasts longer. Without a controller it is set at once and the loop below does not wait.
    auto rotated = std::make_shared<bool>(false);
    if (auto* orientation = QLOrientationController::Instance()) {
        orientation->ChangeOrientation(OrientationDirection::Landscape, [rotated](bool) { *rotated = true; }, true);
    } else {
        *rotated = true;
    }
    while (!*rotated) co_await engine::NextFrame();
}

void StartScene::DecideQuality() {
    // Only devices rated High are moved to level 1; the others keep the quality level they have.
    if (QualityHelper::DeviceQuality() == DeviceQualities::High) engine::QualitySettings::SetQualityLevel(1, true);
}

// Waits for the game manager, then chooses between the first visit, with its intro and checks, and
// a later one, which goes directly to the ready state.
engine::Routine StartScene::StartIntroLogic() {
    if (_myCenterButton) {
        _myCenterButton->Setup();
        // The parents' button stays out of sight until NormalReadyFlow brings it in.
        _myCenterButton->ToggleVisual(false, false);
    }
    auto initialize = GameManager::Initialize(unlockAllLessons);
    co_await initialize;
    Step("GameManagerInitialized");
    // The sync starts before the intro so that both run side by side; OnIntroFinished waits only
    // for what is left of it. This test has to come before the flag is cleared further down.
    if (FirstTimeFlag()) GameManager::SyncDataForGameLaunch();
    QLAnalytics::LogSplashScreenEnter();
    co_await engine::NextFrame();
    Core::MusicPlayer::PlayMusic(Common::MusicName::BGM_MainHub);
    if (FirstTimeFlag()) {
        FirstTimeFlag() = false;
        // The hub offers its referral popup after the first start-up, not during the tutorial.
        MainHubFlags::ShouldShowMainHubHint = !DataManagement::RuntimeDataManager::IsInTutorial();
        _currentState = State::PlayIntroAnimation;
    Step("PlayIntroAnimation");
        for (auto* button : {startButton, _firstLoginButton, _skipButton})
            if (button) button->Hide(false);
        // The animation can end after the scene has been destroyed, so its callback holds a
        // reference it can test and not a bare pointer.
        engine::Ref<StartScene> self(this);
        if (animationHelper) {
            animationHelper->PlayIntroAnimation([self] {
                if (self) self->OnIntroFinished();
            });
        } else {
            OnIntroFinished();
        }
    } else {
        // A later visit skips the sync wait, the update check and the login offer, and shows the
        // button at full size without growing it in.
        NormalReadyFlow(false);
        if (animationHelper) animationHelper->PlayReadyAnimation();
    }
}

// With the sync already over, the ready steps follow at once. Otherwise they hang on OnSyncFinish,
// and a cover tells the user that progress is being synced.
void StartScene::OnIntroFinished() {
    if (!GameManager::IsSyncing()) {
        DoStartSceneReadyLogic();
        return;
    }
    GameManager::OnSyncFinish().Add(engine::Bind(this, &StartScene::HandleOnSyncFinish));
    Step("WaitForSync");
    QLAnalytics::LogWaitingScreenStart("ReLogIn");
    Core::ScreenCover::ShowCover("学习进度同步中…", true);
}

// The result is not looked at, so the start-up goes on whatever the sync brought. The handler
// removes itself first, or a later sync during this visit would run the ready steps a second time.
void StartScene::HandleOnSyncFinish(const SyncDataResult&) {
    GameManager::OnSyncFinish().Remove(engine::Bind(this, &StartScene::HandleOnSyncFinish));
    DoStartSceneReadyLogic();
}

// Chains the checks that come before any button: the rest-time popup, the update check and the
// WeChat popup. Each of the last two continues in its callback, so the buttons wait until both
// have answered.
void StartScene::DoStartSceneReadyLogic() {
    if (auto* rest = Core::FreezeTimeManager::Instance()) rest->CheckToShowPopup();
    Step("CheckForUpdates");
    engine::Ref<StartScene> self(this);
    Core::UpdateChecker::CheckForUpdates([self] {
        if (!self) return;
        // Set only after the update check has called back, not when the scene opens.
        GameManager::SetGameLaunched();
        // Both conditions are needed to pass over the popup: a logged-in user still gets it on a
        // platform that does not ask for it to be hidden.
        if (GameManager::UserState().IsUserLoggedIn() && GameManager::Platform().ShouldHideWechatPopupWhenLogin()) {
            self->DoLogicAfterWechatPopup();
            return;
        }
        Step("WeChatPopup");
        if (auto* handler = GameManager::FrameworkHandler()) {
            handler->ShowWeChatPopup([self] {
                if (self) self->DoLogicAfterWechatPopup();
            });
        } else {
            self->DoLogicAfterWechatPopup();
        }
    });
}

void StartScene::DoLogicAfterWechatPopup() {
    auto& user = GameManager::UserState();
    // The login pair is offered only to a user who is not logged in and may be shown it here;
    // everyone else gets the start button.
    if (!user.CanShowLoginInSplashScreen() || user.IsUserLoggedIn()) {
        NormalReadyFlow(true);
    } else {
        LoginFirstFlow();
    }
}

// Reached on later visits without animation and from the checks of a first visit with it. The
// login and skip buttons are hidden, so the start button stands alone.
void StartScene::NormalReadyFlow(bool withAnimation) {
    Step("StartButton");
    if (auto* handler = GameManager::FrameworkHandler()) handler->ToggleLayout(true, true);
    if (_myCenterButton) _myCenterButton->ToggleVisual(true, true);
    if (_firstLoginButton) _firstLoginButton->Hide(false);
    if (_skipButton) _skipButton->Hide(false);
    if (!startButton) return;
    engine::Ref<StartScene> self(this);
    // The state becomes Ready in the show callback, so with animation the back button brings up no
    // quit popup until the button has grown in, 0.7 s later. Without animation the callback runs
    // inside this call.
    startButton->Show(
        withAnimation,
        [self] {
            if (!self) return;
            self->_currentState = State::Ready;
            self->SetReadyForInteraction(true);
            QLLogger::Log("StartScene", "start scene ready.", QLLogger::Type::CachedLog);
        },
        [self] {
            if (self) self->HandleStartButtonOnTap();
        });
}

void StartScene::LoginFirstFlow() {
    Step("LoginFirstFlow");
    QLAnalytics::LogEvent("SplashLogin_Show", {});
    engine::Ref<StartScene> self(this);
    // Handed to both buttons, so either one alone is enough to make the scene ready; the second
    // run sets the same values again.
    auto ready = [self] {
        if (!self) return;
        self->_currentState = State::Ready;
        self->SetReadyForInteraction(true);
    };
    if (_firstLoginButton) _firstLoginButton->Show(true, ready, [self] {
            if (self) self->HandleFirstLoginButtonOnTap();
        });
    if (_skipButton) _skipButton->Show(true, [self, ready] {
            ready();
            // Show has just switched the hint on; turning it off here leaves the login button as
            // the only one of the pair that jumps.
            if (self && self->_skipButton) self->_skipButton->ToggleHint(false);
        },
        [self] {
            if (self) self->HandleSkipButtonOnTap();
        });
    if (startButton) startButton->Hide(false);
}

void StartScene::HandleStartButtonOnTap() { GoToMainHubScene(false); }

void StartScene::HandleFirstLoginButtonOnTap() {
    QLAnalytics::LogEvent("SplashLogin_Tap", {{"ButtonName", "Login_SignUp"}});
    // Hiding clears the tap callbacks at once, so neither button can start anything more while the
    // login is open.
    if (_firstLoginButton) _firstLoginButton->Hide(true);
    if (_skipButton) _skipButton->Hide(true);
    engine::Ref<StartScene> self(this);
    // The login result is not read: whatever it says, the callback goes on to the hub.
    GameManager::UserState().Login("SplashLogin", [self](const GameManagement::UserStateHelper::LoginResult&) {
        if (!self) return;
        self->_currentState = State::Ready;
        self->GoToMainHubScene(false);
    });
}

// Leaves for the hub with the card throw. The tap is logged before the state is tested, so taps
// that are then turned down are counted too.
void StartScene::HandleSkipButtonOnTap() {
    QLAnalytics::LogEvent("SplashLogin_Tap", {{"ButtonName", "Skip"}});
    if (_currentState == State::PlayIntroAnimation) return;
    // A tap in any other state is unexpected here and leaves an error in the log; during the intro
    // it is dropped silently just above.
    if (_currentState != State::Ready) {
        engine::Debug::LogError("StartScene: HandleSkipButtonOnTap in state " + std::to_string(static_cast<int>(_currentState)));
        return;
    }
    // Leaving Ready keeps OnBackButton from opening the quit popup over the animation, and turns
    // down a second skip.
    _currentState = State::PlayEnterAnimation;
    if (auto* handler = GameManager::FrameworkHandler()) handler->ToggleLayout(false, true);
    if (_myCenterButton) _myCenterButton->ToggleVisual(false, true);
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_EnterHUB");
    if (_skipButton) _skipButton->Hide(true);
    if (_firstLoginButton) _firstLoginButton->Hide(true);
    // The hub loads once the thrown cards are up, so the entry sound plays out over the throw.
    engine::Ref<StartScene> self(this);
    if (!animationHelper) {
        GoToMainHubScene(true);
        return;
    }
    animationHelper->ThrowCardsFlow([self] {
        if (self) self->GoToMainHubScene(true);
    });
}

// Starts the change to the hub in one of two ways. Without animation the loader handles the whole
// change; with it, this scene listens to the loader and decides itself when it is unloaded.
void StartScene::GoToMainHubScene(bool withAnimation) {
    if (_transitionStarted) return;
    // Set before the load starts, since OnLoaderEvent reads it to choose between the base scene's
    // handling and the animated handover.
    _overrideLoaderEvent = withAnimation;
    _transitionStarted = true;
    Step("GoToMainHubScene");
    // The layout belongs to this scene; the skip has hidden it already, with its animation.
    if (auto* handler = GameManager::FrameworkHandler(); handler && !withAnimation) handler->ToggleLayout(false, true);
    if (!withAnimation) {
        Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
        return;
    }
    // The hub loads under this scene; the card rain hides the change and this scene goes last.
    Core::Loader::AddListener(this);
    // Listening begins before the load, so no event of it is missed. If the load is refused, the
    // listener and the override are taken back, because the event that would end the listening
    // will not come.
    if (!Common::LoaderHelper::LoadScene(Core::LoaderConfiguration{Common::ToString(Common::SceneName::MainHub),
                                                                    Core::LoadingScreenType::Normal, true, 0.0f, 0.0f})) {
        Core::Loader::RemoveListener(this);
        _overrideLoaderEvent = false;
    }
}

// In the animated handover only ReadyToFadeOut matters: the hub is then loaded and the hiding
// animation can begin. Other events are dropped and do not reach the base scene.
void StartScene::OnLoaderEvent(Core::LoaderEventType type) {
    if (!_overrideLoaderEvent) {
        BaseScene::OnLoaderEvent(type);
        return;
    }
    if (type != Core::LoaderEventType::ReadyToFadeOut) return;
    // Removed before the animation starts, so a further loader event cannot start it again.
    Core::Loader::RemoveListener(this);
    ClearStaticReference();
    Step("PlayHubStartAnimation");
    // Captures nothing and uses only static calls, so it does not depend on this object when the
    // animation ends. The loader is held until then and released just before the scene is
    // unloaded.
    auto finish = [] {
        Step("UnloadStartScene");
        Core::Loader::ReleaseLoader();
        Core::Loader::UnloadScene(SceneName);
    };
    if (animationHelper) {
        animationHelper->PlayHubStartAnimation(finish);
    } else {
        finish();
    }
}

void StartScene::OnBackButton() {
    // Presses during the intro, the checks or the skip animation do nothing, as the state is not
    // Ready then.
    if (_currentState == State::Ready) ShowQuitPopup();
}

void StartScene::ShowQuitPopup() {
    using Common::Popup::QLGenericPopupConfiguration;
    Common::Popup::QLGenericPopUp::Show(
        QLGenericPopupConfiguration("确定退出应用吗？", "确定", "取消", QLGenericPopupConfiguration::HeaderIcons::Nubo_Annoyed, "",
                                    true, false),
        std::function<void(bool)>([](bool confirm) {
            // Only the confirming answer quits; any other leaves the scene as it was.
            if (!confirm) return;
            engine::Debug::Log("StartScene: on android back button, quit game.");
            engine::Application::Quit();
        }));
}

}  // namespace TB::QL::StartScene
