/*
 * Builds a complete video player in code under a single root object, then starts playback. Open
 * makes the camera, canvas, picture and controls, wires them into the UI controller, initializes
 * it and only then opens the address. The current screen is held in Shown, which Open, Close and
 * OnDestroy keep in step. The scene's music is off from Open until Close or OnDestroy, whichever
 * comes first, and _musicSilenced makes sure it is turned back on once. The console commands go
 * through the same Open and Close.
 */
#include "app/media/QLVideoScreen.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/videoplayer/TBFluxVideoController.h"
#include "TBFramework/videoplayer/TBMediaPlayer.h"
#include "TBFramework/videoplayer/UI/TBVideoUIControllers.h"
#include "app/activities/MusicPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Media {
namespace {

using engine::Color;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace TB::TBVideoPlayer;

// Over the scenes and their overlays, under the web view (96) and the popups.
constexpr float ScreenCameraDepth = 90.0f;
// The bar's height in canvas units, from which other sizes follow: a control button is 168 by 112
// and sits at 140 + 30 = 170 from the bottom.
constexpr float BarHeight = 140.0f;

engine::Ref<QLVideoScreen>& Shown() {
    static engine::Ref<QLVideoScreen> shown;
    // Registered the first time the slot is used, so a reset of static state leaves no screen
    // behind in it.
    static const engine::StaticStateReset reset("TB::QL::Media::QLVideoScreen", [] { shown = nullptr; });
    return shown;
}

// Light labels on dark faces, readable over any picture.
engine::ui::Button* AddDarkButton(const UINode& node, const char* label, int fontSize) {
    auto* button = node.AddButton(label, fontSize);
    node.Get<engine::ui::Image>()->SetColor(Color(0.12f, 0.12f, 0.12f, 0.85f));
    // The label is a child named "Text"; when there is none, the button is left without
    // recolouring.
    if (auto* text = node.gameObject()->transform()->Find("Text")) text->GetComponent<engine::ui::Text>()->SetColor(Color::white());
    return button;
}

TBVideoButton* AddControlButton(const UINode& parent, const char* name, const char* label, VideoButtonType type) {
    // The place is fixed and not a parameter, so the play and pause buttons lie exactly on each
    // other, 40 from the left edge and 30 above the bar.
    UINode node = parent.Child(name)
                      .Anchors({0.0f, 0.0f}, {0.0f, 0.0f})
                      .Pivot({0.0f, 0.0f})
                      .Size({BarHeight * 1.2f, BarHeight * 0.8f})
                      .Position({40.0f, BarHeight + 30.0f});
    AddDarkButton(node, label, 48);
    auto* button = node.Add<TBVideoButton>();
    button->videoButtonType = type;
    // Taken last, when the button's image and label exist.
    node.Add<TBVideoFadeable>()->GetGraphicsReferences();
    return button;
}

TBVideoText* AddTimeText(const UINode& parent, const char* name, VideoTextType type, float x) {
    // Times fade with the bar they sit on.
    UINode node = parent.Child(name).Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Size({200.0f, BarHeight * 0.6f}).Position({x, 0.0f});
    node.AddText("00:00", 36)->SetColor(Color::white());
    auto* text = node.Add<TBVideoNativeText>();
    text->videoTextType = type;
    return text;
}

}  // namespace

QLVideoScreen* QLVideoScreen::Current() { return Shown().get(); }

QLVideoScreen* QLVideoScreen::Open(const std::string& address) {
    // Closed before the new screen is built, so the old one turns the music back on first and this
    // one turns it off afterwards. When the old object's OnDestroy runs, its flag is already down
    // and Shown no longer points to it, so it disturbs neither the music nor the new screen.
    if (Shown()) Shown()->Close();
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(ObjectName);
    auto* camera = engine::GameObject::Create("VideoCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clearing depth alone leaves the colours already drawn by lower cameras; the black background
    // below is what covers the scene.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(ScreenCameraDepth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    // The children are added from back to front: this background, the picture, the tap area, then
    // the bar and the buttons.
    canvas.Child("Background").Stretch().AddImage(Color::black());

    UINode video = canvas.Child("Video").Stretch();
    auto* display = video.Add<engine::ui::RawImage>();
    auto* media = video.Add<TBMediaPlayer>();
    // The player and the controller are given the same RawImage, so both work on one picture.
    media->display = display;
    auto* controller = video.Add<TBFluxVideoController>();
    controller->mediaPlayer = media;
    controller->display = display;

    // A tap on the picture shows the controls.
    UINode area = canvas.Child("VideoArea").Stretch();
    // Fully transparent, so the button covers the screen for taps without hiding the video.
    area.AddButton("", 10)->gameObject()->GetComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* areaButton = area.Add<TBVideoButton>();
    areaButton->videoButtonType = VideoButtonType::VideoArea;

    UINode bar = canvas.Child("ControlBar").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size({0.0f, BarHeight});
    bar.AddImage(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* barFade = bar.Add<TBVideoFadeable>();
    auto* play = AddControlButton(canvas, "PlayButton", "播放", VideoButtonType::Play);
    auto* pause = AddControlButton(canvas, "PauseButton", "暂停", VideoButtonType::Pause);
    auto* current = AddTimeText(bar, "CurrentTime", VideoTextType::CurrentTime, 150.0f);
    // The width is relative to the stretched anchors. On a bar 1920 wide the slider is 1920 - 900
    // = 1020 wide and centred at 960 - 150 = 810, so it runs from 300 to 1320. That leaves it
    // clear of the current time, which ends at 250, and of the duration, which starts at 1390. A
    // change to one of these positions has to respect the others.
    UINode seekNode = bar.Child("SeekBar").Anchors({0.0f, 0.5f}, {1.0f, 0.5f}).Size({-900.0f, 30.0f}).Position({-150.0f, 0.0f});
    auto* slider = seekNode.AddSlider(0.0f, 1.0f, 0.0f);
    auto* seek = seekNode.Add<TBVideoSlider>();
    seek->slider = slider;
    auto* duration = AddTimeText(bar, "Duration", VideoTextType::VideoDuration, 0.0f);
    // AddTimeText anchors to the left edge; the duration has to keep its distance from the right
    // one, whatever the width of the bar.
    engine::RectTransform::Ensure(duration->gameObject())->SetAnchorMin({1.0f, 0.5f});
    engine::RectTransform::Ensure(duration->gameObject())->SetAnchorMax({1.0f, 0.5f});
    engine::RectTransform::Ensure(duration->gameObject())->SetAnchoredPosition({-430.0f, 0.0f});

    UINode quality = bar.Child("QualityButton").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Size({220.0f, BarHeight * 0.7f}).Position({-170.0f, 0.0f});
    AddDarkButton(quality, "画质", 36);
    // Anchored to the button's top edge with its pivot at the bottom, so the list stands above the
    // button and not below the screen's edge.
    UINode list = quality.Child("List").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Pivot({0.5f, 0.0f}).Size({220.0f, 80.0f});
    list.AddImage(Color(0.1f, 0.1f, 0.1f, 0.9f));
    UINode item = list.Child("Item").Size({220.0f, 80.0f});
    item.AddImage(Color(0.12f, 0.12f, 0.12f, 0.95f));
    item.Child("Text").Stretch().AddText("", 36)->SetColor(Color::white());
    auto* selector = quality.Add<TBVideoQualitySelector>();
    selector->_dropDownTemplate = list.gameObject();
    selector->_dropDownTemplateItem = item.gameObject();
    auto* qualityFade = quality.Add<TBVideoQualitySelectorFadeable>();
    qualityFade->qualitySelector = selector;
    qualityFade->GetGraphicsReferences();
    barFade->GetGraphicsReferences();  // now that the bar holds its times and slider

    UINode messageNode = canvas.Child("Message").Size({1400.0f, 120.0f});
    messageNode.AddText("", 44)->SetColor(Color::white());
    auto* message = messageNode.Add<TBVideoNativeText>();
    message->videoTextType = VideoTextType::InfoMessage;
    auto* messageFade = messageNode.Add<TBVideoFadeable>();
    // The message goes into preLoadFadeables further down, apart from the bar and the quality
    // button in videoFadeables.
    messageFade->preLoading = true;
    messageFade->GetGraphicsReferences();
    UINode errorNode = canvas.Child("ErrorImage").Size({160.0f, 160.0f}).Position({0.0f, 160.0f});
    errorNode.AddImage(Color(0.85f, 0.2f, 0.2f, 1.0f));
    auto* error = errorNode.Add<TBVideoImage>();
    error->videoImageType = VideoImageType::Error;

    // Added before the close button, whose listener needs the component.
    auto* screen = root->AddComponent<QLVideoScreen>();
    UINode closeNode = canvas.Child("CloseButton")
                               .Anchors({1.0f, 1.0f}, {1.0f, 1.0f})
                               .Pivot({1.0f, 1.0f})
                               .Size({120.0f, 120.0f})
                               .Position({-30.0f, -30.0f});
    screen->_closeButton = AddDarkButton(closeNode, "×", 56);
    // The listener holds a Ref and tests it, so a click that arrives after the screen is gone does
    // nothing.
    screen->_closeButton->onClick().AddListener([self = engine::Ref<QLVideoScreen>(screen)] {
        if (self) self->Close();
    });

    auto* controls = canvas.Add<TBFluxUIVideoController>();
    controls->VideoPlayerController = controller;
    controls->videoButtons = {play, pause, areaButton};
    controls->videoTexts = {current, duration, message};
    controls->videoImages = {error};
    controls->videoFadeables = {barFade, qualityFade};
    controls->preLoadFadeables = {messageFade};
    controls->videoBar = seek;
    controls->qualitySelector = selector;
    // Both Initialize calls come after the wiring: the seek bar needs its slider, and the
    // controller its lists, seek bar, selector and player.
    seek->Initialize();
    controls->Initialize();

    screen->_controller = controller;
    screen->_controls = controls;
    // Set before playback starts, so Current already gives this screen while the controller opens
    // the address.
    Shown() = screen;
    // The video's own sound, without the scene's music under it.
    Core::MusicPlayer::ToggleMusic(false);
    // Marks that this screen owes the music a restart; RestoreMusic does nothing without it.
    screen->_musicSilenced = true;
    engine::Debug::Log("QLVideoScreen: playing " + address);
    // Searched anywhere in the address, so a playlist followed by a query, as in
    // "master.m3u8?x=1", still counts as HLS. The match is case-sensitive.
    const bool hls = address.find(".m3u8") != std::string::npos;
    if (hls) controller->OpenVideoHLS(address, true);
    else controller->OpenVideo(address, true);
    return screen;
}

std::string QLVideoScreen::ResolveAddress(const std::string& address) {
    if (!address.starts_with("/")) return address;
    // Slashes at the end of the base are stripped, since the address brings its own: a base ending
    // in "//" and "/video/a.mp4" are joined with a single slash.
    std::string base = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Without a base the address stays as it was and is treated as a local path.
    return base.empty() ? address : base + address;
}

void QLVideoScreen::RegisterConsoleCommands() {
    static bool registered = false;
    // Further calls return here, so the commands are registered once.
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(PlayCommand, "Plays a video full screen with its controls: Video.Play /video/Sample/master.m3u8.",
                                     [](const std::vector<std::string>& args) {
                                         // Exactly one argument is accepted; several are refused,
                                         // not joined.
                                         if (args.size() != 1 || args[0].empty()) {
                                             engine::Debug::LogWarning(std::string(PlayCommand) + " needs an address");
                                             return;
                                         }
                                         Open(ResolveAddress(args[0]));
                                     });
    Base::TBConsole::RegisterCommand(CloseCommand, "Closes the full-screen video.", [](const std::vector<std::string>&) {
        if (auto* screen = Current()) screen->Close();
    });
}

void QLVideoScreen::Close() {
    // The video stops before the music returns, so the two are not heard together.
    if (_controller) _controller->StopVideo();
    RestoreMusic();
    engine::Debug::Log("QLVideoScreen: closed");
    // Emptied before the object is destroyed, so Current gives no closed screen even if the
    // destruction happens later. The test keeps a newer screen in place.
    if (Shown().get() == this) Shown() = nullptr;
    engine::Destroy(gameObject());
}

void QLVideoScreen::RestoreMusic() {
    if (!_musicSilenced) return;
    // Lowered first, so Close followed by OnDestroy turns the music on a single time.
    _musicSilenced = false;
    Core::MusicPlayer::ToggleMusic(true);
}

void QLVideoScreen::OnDestroy() {
    // Covers a screen destroyed without Close, such as together with its scene; after Close there
    // is nothing left to do here.
    RestoreMusic();
    if (Shown().get() == this) Shown() = nullptr;
}

}  // namespace TB::QL::Media
