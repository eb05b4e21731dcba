/*
 * Builds the starter scene, plays or skips the intro, loads the next scene beside it and unloads
 * itself when asked. Start waits until the proxy reports its modules ready, then DecideIntro
 * either plays the video or goes straight on; both ways end in HandleOnPlayerComplete, which
 * starts the load. The state is Busy until that load has ended, Idle while waiting for Release,
 * and Releasing during the fade and unload. The instance and two events are static, so other
 * scenes can reach them without holding the starter.
 */
#include "TBFramework/starter/TBStarter.h"

#include <cstdio>

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/starter/TBStarterFader.h"
#include "TBFramework/starter/TBStarterLog.h"
#include "TBFramework/starter/TBStarterLogo.h"
#include "TBFramework/starter/TBStarterPlayer.h"
#include "TBFramework/starter/TBStarterProxy.h"
#include "TBFramework/starter/TBStarterVideo.h"
#include "engine/audio/AudioSource.h"
#include "engine/addressables/Addressables.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/video/VideoPlayer.h"

namespace TB::Starter2 {
namespace {

using Core::TBStarterLog;

struct StarterStatics {
    // Weak: a world torn down between runs takes the starter without its OnDestroy, and the
    // proxy's own reset may still ask for it.
    engine::Ref<TBStarter> instance;
    // Static, so a listener can register before a starter exists.
    engine::Event<> onStarterLoaded;
    // Fires when the starter's scene has been unloaded and the starter with it, which is why it
    // cannot be a member.
    engine::Event<> onReleaseComplete;
};

StarterStatics& Statics() {
    static StarterStatics statics;
    static const engine::StaticStateReset reset("TB::Starter2::TBStarter", [] {
        // Assigning a fresh value drops the instance and the handlers of both events together, so
        // nothing from an earlier run is called in the next.
        statics = StarterStatics{};
    });
    return statics;
}

// Seconds with three decimals: 1.23456 becomes "1.235".
std::string SecondsSinceStart() {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", engine::Time::realtimeSinceStartupAsDouble());
    return text;
}

// The logo on the white background: the quill tile above the name in the tile's ink blue.
Core::TBStarterFader* AddLogo(const engine::ui::UINode& canvas, const std::string& name, const std::string& text) {
    engine::ui::UINode logo = canvas.Child(name).Size({1200.0f, 640.0f});
    logo.Child("Emblem").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({360.0f, 360.0f})
        .AddImage(engine::Color::white(), TBStarter::LogoPicture)->SetRaycastTarget(false);
    // The anchors span the parent's full width, so a width of 0 means the same 1200 units as the
    // logo. The emblem takes 360 from the top and the name 260 from the bottom, which leaves 20 of
    // the 640 units between them.
    logo.Child("Name").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size({0.0f, 260.0f})
        .AddText(text, 150)->SetColor(engine::Color(0.13f, 0.33f, 0.55f, 1.0f));
    return logo.Add<Core::TBStarterFader>();
}

}  // namespace

TBStarter* TBStarter::Instance() { return Statics().instance.get(); }
engine::Event<>& TBStarter::OnStarterLoaded() { return Statics().onStarterLoaded; }

// Removing first means that registering an equal handler twice still calls it once.
void TBStarter::AddOnReleaseComplete(const engine::Event<>::Handler& handler) {
    auto& event = Statics().onReleaseComplete;
    event.Remove(handler);
    event.Add(handler);
}

void TBStarter::RemoveOnReleaseComplete(const engine::Event<>::Handler& handler) {
    Statics().onReleaseComplete.Remove(handler);
}

void TBStarter::BuildScene(engine::Scene) {
    auto* cameraObject = engine::GameObject::Create("TBStarterCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth but not colour, so whatever cameras of lower depth drew stays visible once the
    // background has faded.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(CameraDepth);
    engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("TBStarterCanvas", nullptr, camera);
    engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas);
    // Created before the logos, because later siblings draw over earlier ones.
    engine::ui::UINode background = canvas.Child("Background").Stretch();
    background.AddImage(engine::Color::white());
    auto* backgroundFader = background.Add<Core::TBStarterFader>();
    auto* logo = canvas.gameObject()->AddComponent<Core::TBStarterLogo>();
    logo->faderChinese = AddLogo(canvas, "LogoChinese", "Quillora 识字");
    logo->faderEnglish = AddLogo(canvas, "LogoEnglish", "Quillora");
    engine::ui::UIBuilder::EnsureEventSystem();

    // The intro video on a camera of its own above the logo, so a portrait screen can band it.
    auto* videoCameraObject = engine::GameObject::Create("TBStarterVideoCamera");
    auto* videoCamera = videoCameraObject->AddComponent<engine::Camera>();
    videoCamera->SetOrthographic(true);
    videoCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    // Half a step higher makes this camera draw after the logo's, yet stay below the next whole
    // depth.
    videoCamera->SetDepth(CameraDepth + 0.5f);
    engine::ui::UINode videoCanvas = engine::ui::UIBuilder::CreateCanvas("TBStarterVideoCanvas", nullptr, videoCamera);
    engine::ui::UIBuilder::KeepCameraToCanvas(*videoCamera, videoCanvas);
    engine::ui::UINode videoNode = videoCanvas.Child("Video").Stretch();
    auto* videoImage = videoNode.Add<engine::ui::RawImage>();
    videoImage->SetColor(engine::Color::white());
    // The skip button added below sits on this same node, so while the node is inactive neither
    // the picture shows nor a tap skips.
    videoNode.Active(false);
    auto* videoObject = engine::GameObject::Create("TBStarterVideoPlayer");
    videoObject->AddComponent<engine::AudioSource>();
    auto* video = videoObject->AddComponent<Core::TBStarterVideo>();
    video->videoCamera = videoCamera;
    video->videoPlayer = videoObject->AddComponent<engine::video::VideoPlayer>();
    video->videoImage = videoImage;
    video->VideoClipChinese = IntroClipChinese;
    video->VideoClipEnglish = IntroClipEnglish;

    auto* starterObject = engine::GameObject::Create("TBStarter");
    auto* player = starterObject->AddComponent<Core::TBStarterPlayer>();
    player->logo = logo;
    player->video = video;
    // A tap on the playing video skips ahead.
    auto* skip = videoNode.Add<engine::ui::Button>();
    skip->SetTargetGraphic(videoImage);
    // The button and the player live on different objects that may be destroyed in either order,
    // so the click holds a weak reference and checks it.
    skip->onClick().AddListener([player = engine::Ref<Core::TBStarterPlayer>(player)] {
        if (player) player->Skip();
    });
    auto* starter = starterObject->AddComponent<TBStarter>();
    starter->player = player;
    starter->backgroundFader = backgroundFader;
}

bool TBStarter::IsShowingIntro() const { return player && player->IsStarterVideoPlaying(); }

void TBStarter::Start() {
    auto& statics = Statics();
    // A second starter stops here: it plays nothing and loads nothing, and the first stays in
    // charge.
    if (statics.instance) return;
    TBStarterLog::Log("Initializing.");
    engine::Debug::Log("Speed Test - Starter Start method " + SecondsSinceStart());
    statics.instance = this;
    // The UI input of the first scene serves the app after this scene has gone.
    if (auto* events = engine::ui::UIBuilder::EnsureEventSystem()) engine::DontDestroyOnLoad(events->gameObject());
    // Raised after the instance is set, so a listener can already use Instance().
    statics.onStarterLoaded.Invoke();
    _state = TBStarterState::Busy;
    if (player) {
        // Subscribed before Initialize, so a completion reported early is not lost.
        player->OnComplete.Add(engine::Bind(this, &TBStarter::HandleOnPlayerComplete));
        player->Initialize();
    }
    auto* proxy = Core::TBStarterProxy::Instance();
    // Without a proxy, or with its modules already initialized, there is nothing to wait for, so
    // the intro is decided at once.
    if (!proxy || proxy->IsAllModulesInitialized()) {
        DecideIntro();
    } else {
        const auto handler = engine::Bind(this, &TBStarter::HandleOnAllModulesInitialized);
        proxy->OnAllModulesInitialized.Remove(handler);
        proxy->OnAllModulesInitialized.Add(handler);
    }
}

void TBStarter::OnDestroy() {
    if (auto* proxy = Core::TBStarterProxy::Instance())
        proxy->OnAllModulesInitialized.Remove(engine::Bind(this, &TBStarter::HandleOnAllModulesInitialized));
    // The comparison matters for a rejected second starter: its destruction must not clear the
    // reference to the first.
    if (Statics().instance == this) Statics().instance = nullptr;
}

void TBStarter::HandleOnAllModulesInitialized() {
    if (auto* proxy = Core::TBStarterProxy::Instance())
        proxy->OnAllModulesInitialized.Remove(engine::Bind(this, &TBStarter::HandleOnAllModulesInitialized));
    DecideIntro();
}

// The flag lets the choice be made once, however often the modules are reported ready.
void TBStarter::DecideIntro() {
    if (_introDecided) return;
    _introDecided = true;
    if (Base::Utilities::DeepLinker::TBDeepLinker::HasAccessPointData()) {
        TBStarterLog::Log("Skipping intro video due to deep links.");
        // Called by hand because the player was not started and so will not report an end.
        HandleOnPlayerComplete();
        return;
    }
    TBStarterLog::Log("Playing intro video. ");
    engine::Debug::Log("Speed Test - Playing video " + SecondsSinceStart());
    if (player) {
        player->Play();
    } else {
        HandleOnPlayerComplete();
    }
}

// Reached from the player's event and directly from DecideIntro.
void TBStarter::HandleOnPlayerComplete() {
    // The intro completes and the next scene loads once per start.
    if (_introComplete) return;
    _introComplete = true;
    if (player) player->OnComplete.Remove(engine::Bind(this, &TBStarter::HandleOnPlayerComplete));
    OnIntroComplete.Invoke();
    StartCoroutine(LoadNextSceneRoutine());
}

// The load is additive, so the starter's scene stays on top as a cover until Release is called.
engine::Routine TBStarter::LoadNextSceneRoutine() {
    TBStarterLog::Log("Loading the next scene.");
    // Taken by value before the first wait, so the path stays valid and unchanged while the
    // routine is suspended. Without a TBBase the default settings decide.
    const Base::TBStarterData settings = Base::TBBase::Current() ? Base::TBBase::Current()->RuntimeCoreData().tbStarterData : Base::TBStarterData{};
    if (settings.loadFirstSceneViaAddressables) {
        auto load = engine::Addressables::LoadSceneAsync(settings.firstScenePath, engine::LoadSceneMode::Additive);
        while (!load.IsCompleted()) co_await engine::NextFrame();
        if (load.IsFaulted()) {
            // The app cannot take over; say why rather than wait in silence.
            TBStarterLog::LogError("The first scene '" + settings.firstScenePath + "' could not be loaded: " + engine::Debug::Describe(load.Exception()));
        }
    } else {
        // Takes the scene after the starter in the build order: with the starter at index 1, index
        // 2. An invalid load ends the wait at once.
        auto load = engine::SceneManager::LoadSceneAsync(engine::SceneManager::BuildIndexOf(SceneName) + 1, engine::LoadSceneMode::Additive);
        while (load.IsValid() && !load.isDone()) co_await engine::NextFrame();
    }
    // Reached after a failed load too, so the state does not stay Busy.
    _state = TBStarterState::Idle;
    TBStarterLog::Log("Loading completed. Waiting to be released.");
}

// Static, so the next scene can call it without a reference to the starter; with no starter it
// does nothing. The pending flag turns further calls away, so one fade and one unload run.
void TBStarter::Release() {
    TBStarter* starter = Instance();
    if (!starter) return;
    if (starter->_isReleasePending) {
        TBStarterLog::Log("Release is already pending.");
        return;
    }
    TBStarterLog::Log("Trying to release.");
    starter->_isReleasePending = true;
    starter->StartCoroutine(starter->ReleaseRoutine());
}

engine::Routine TBStarter::ReleaseRoutine() {
    if (_state != TBStarterState::Idle) co_await engine::NextFrame();
    TBStarterLog::Log("Releasing.");
    _state = TBStarterState::Releasing;
    if (backgroundFader) backgroundFader->Fade(false, ReleaseFadeDuration, {});
    OnReleaseStart.Invoke();
    // Waits as long as the fade lasts, so the unload begins when the background is gone. Timing it
    // here rather than through a fade callback also works when there is no fader.
    co_await engine::WaitForSeconds(ReleaseFadeDuration);
    TBStarterLog::Log("Background fade out complete.");
    // The starter goes with its scene before the unload is reported: the handler is no member.
    engine::SceneManager::sceneUnloaded().Remove(SceneUnloadedHandler());
    engine::SceneManager::sceneUnloaded().Add(SceneUnloadedHandler());
    // Has to be the last step: the unload destroys the starter, and this routine runs on it.
    engine::SceneManager::UnloadSceneAsync(SceneName);
}

// Hands out the same static handler each time, so Remove can find what Add stored. It captures
// nothing and therefore stays usable after the starter is destroyed.
const engine::Event<engine::Scene>::Handler& TBStarter::SceneUnloadedHandler() {
    static const engine::Event<engine::Scene>::Handler handler([](engine::Scene scene) { HandleOnSceneUnloaded(scene); });
    return handler;
}

void TBStarter::HandleOnSceneUnloaded(engine::Scene scene) {
    // The engine's event reports other scenes as well, so those are passed over and the handler
    // stays on.
    if (scene.name() != SceneName) return;
    engine::SceneManager::sceneUnloaded().Remove(SceneUnloadedHandler());
    TBStarterLog::Log("Release complete.");
    auto& event = Statics().onReleaseComplete;
    // Copied and emptied before the call, so each handler runs for one release, and one that
    // registers again while being called is kept for the next.
    const engine::Event<> fired = event;
    event.Clear();
    fired.Invoke();
}

}  // namespace TB::Starter2
