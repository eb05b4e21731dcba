/*
 * Takes one video from a preset clip or an address to playback on the engine's player, and
 * republishes what the player reports as state, time and progress events. Initialize starts
 * PrepareRoutine, which subscribes to the player, picks the source by play type and asks the
 * player to prepare; the player's callbacks then move _state on. Play, pause, rewind, forward and
 * seek check _state before they touch Player, so they do nothing while the video is still
 * preparing. The URL and play type are read as the routine runs, so they must be set before
 * Initialize.
 */
#include "TBFramework/videoplayer/TBVideoController.h"

#include <algorithm>
#include <filesystem>

#include "TBFramework/videoplayer/TBVideoPlayerLogger.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"

namespace TB::TBVideoPlayer {

// Since initializeOnAwake is false by default, adding the component starts nothing, and the caller
// can still set the URL and options before calling Initialize.
TBVideoController* TBVideoController::CrateNewVideoPlayerObject(VideoPlayType videoPlayType, engine::Transform* parent) {
    auto* object = engine::GameObject::Create("TBVideoPLayer");
    if (parent) object->transform()->SetParent(parent, false);
    auto* controller = object->AddComponent<TBVideoController>();
    auto* player = object->AddComponent<engine::video::VideoPlayer>();
    auto* source = object->AddComponent<engine::AudioSource>();
    player->SetAudioOutputMode(engine::video::VideoAudioOutputMode::AudioSource);
    controller->Player = player;
    controller->audioSource = source;
    controller->_playType = videoPlayType;
    return controller;
}

// Works on positions in the string. For an address whose path is /a/clip.mp4 followed by ?x=1,
// pathEnd is at the question mark, lastSlash is the one before clip, and the result is clip.mp4.
std::string TBVideoController::PreDownloadFileName(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || !(url.starts_with("http://") || url.starts_with("https://"))) return {};
    const size_t hostStart = scheme + 3;
    // Without a ? or # the search yields npos, the largest size_t, which min turns into the
    // string's length.
    const size_t pathEnd = std::min(url.find_first_of("?#", hostStart), url.size());
    const size_t pathStart = url.find('/', hostStart);
    // A first slash beyond pathEnd belongs to the query or fragment, and one right at hostStart
    // means an empty host.
    if (pathStart == std::string::npos || pathStart >= pathEnd || pathStart == hostStart) return {};
    const size_t lastSlash = url.rfind('/', pathEnd - 1);
    std::string name = url.substr(lastSlash + 1, pathEnd - lastSlash - 1);
    // A path ending in a slash leaves an empty name, while "." and ".." would name a folder
    // instead of a file.
    if (name.empty() || name == "." || name == "..") return {};
    return name;
}

void TBVideoController::Awake() {
    if (initializeOnAwake) Initialize();
}

void TBVideoController::OnDestroy() {
    // PrepareRoutine resets _download on success and failure alike, so it is set only while a
    // request is under way.
    if (_download) _download->Abort();
}

// Stores the state before invoking the event, so a listener that reads State() sees the new value.
// Repeated states are swallowed: listeners hear of real changes only.
void TBVideoController::ChangeState(VideoPlayerState state) {
    if (state == _state) return;
    _state = state;
    OnVideoPlayerStateChanged.Invoke(state);
}

// Works once per controller: nothing here clears _isInitialized, so a controller that ended in
// Error is not prepared again by a second call.
void TBVideoController::Initialize() {
    const std::string name = gameObject() ? gameObject()->name() : std::string();
    if (_isInitialized) {
        TBVideoPlayerLogger::Log("TBVideoPlayerController on " + name + " is already initialized!");
        return;
    }
    _isInitialized = true;
    // ResetVideo and CancelVideo set a state without checking the old one, so either of them
    // called before Initialize leads here and no preparation starts.
    if (_state != VideoPlayerState::None) {
        TBVideoPlayerLogger::LogError("TBVideoPlayerController on " + name + " is already initialized!");
        return;
    }
    // Only a player looked up here takes videoAspectRatio; one assigned beforehand keeps its own
    // setting.
    if (!Player) {
        Player = gameObject()->GetComponent<engine::video::VideoPlayer>();
        if (Player) Player->SetAspectRatio(videoAspectRatio);
    }
    if (Player && audioSource) {
        Player->SetAudioOutputMode(engine::video::VideoAudioOutputMode::AudioSource);
        Player->SetControlledAudioTrackCount(numberOfAudioTracks);
        for (uint16_t track = 0; track < numberOfAudioTracks; ++track) {
            Player->EnableAudioTrack(track, true);
            Player->SetTargetAudioSource(track, audioSource);
        }
    }
    StartCoroutine(PrepareRoutine());
}

// Each co_await gives control back to the engine until the next frame. The routine never sets
// Ready itself: HandleReady does so once the player reports prepareCompleted, and HandleError
// deals with the player's own failures.
engine::Routine TBVideoController::PrepareRoutine() {
    ChangeState(VideoPlayerState::Preparing);
    if (!Player) {
        TBVideoPlayerLogger::LogError("There is no video player to prepare.");
        ChangeState(VideoPlayerState::Error);
        co_return;
    }
    // The handlers are added before any Prepare call, so that neither completion nor an error can
    // slip past.
    Player->started.Add(engine::Bind(this, &TBVideoController::HandleStarted));
    Player->prepareCompleted.Add(engine::Bind(this, &TBVideoController::HandleReady));
    Player->frameReady.Add(engine::Bind(this, &TBVideoController::HandleFrame));
    Player->loopPointReached.Add(engine::Bind(this, &TBVideoController::HandleCompletion));
    Player->errorReceived.Add(engine::Bind(this, &TBVideoController::HandleError));
    _videoTexture.reset();
    switch (_playType) {
        case VideoPlayType::Local:
            Player->Prepare();
            co_await engine::NextFrame();
            co_return;
        case VideoPlayType::Streaming:
            Player->SetUrl(_url);
            Player->Prepare();
            co_await engine::NextFrame();
            co_return;
        case VideoPlayType::PreDownload:
            break;
    }
    // An address that names no file would give the download nowhere to go.
    const std::string fileName = PreDownloadFileName(_url);
    if (fileName.empty()) {
        TBVideoPlayerLogger::LogError("The video address '" + _url + "' is no absolute URL naming a file.");
        ChangeState(VideoPlayerState::Error);
        co_return;
    }
    const std::filesystem::path localPath = std::filesystem::path(engine::Application::persistentDataPath()) / fileName;
    std::error_code exists;
    // Files are found by name alone, so a file already present is played without a request, and
    // two addresses ending in the same segment share it. With the error_code overload a failing
    // check gives false instead of throwing, and the download goes ahead.
    if (std::filesystem::is_regular_file(localPath, exists)) {
        Player->SetUrl(localPath.string());
        co_await engine::NextFrame();
        Player->Prepare();
        co_await engine::NextFrame();
        co_return;
    }
    _download = engine::WebRequest::Get(_url);
    // The file appears only once the whole answer has come.
    _download->SetDownloadFile(localPath);
    _download->Send();
    OnPredownloadProgress.Invoke(0.0f);
    // Polls once per frame. Listeners get 0, then the running fraction, then 1; the 1 is also sent
    // on failure, so it means that the transfer has ended, not that it succeeded.
    for (;;) {
        if (_download->isDone()) {
            OnPredownloadProgress.Invoke(1.0f);
            if (_download->isNetworkError() || _download->isHttpError()) {
                ChangeState(VideoPlayerState::Error);
                TBVideoPlayerLogger::Log(_download->error());
                _download.reset();
                co_return;
            }
            _download.reset();
            Player->SetUrl(localPath.string());
            co_await engine::NextFrame();
            Player->Prepare();
            co_await engine::NextFrame();
            co_return;
        }
        OnPredownloadProgress.Invoke(_download->downloadProgress());
        co_await engine::NextFrame();
    }
}

std::string TBVideoController::PlayerUrl() const { return Player ? Player->url() : std::string(); }

// The texture is fetched before the state changes because Ready listeners, such as
// TBVideoUIController::SetUpPicture, read VideoTexture() during the event. PlayVideo must come
// last, as it is refused before Ready.
void TBVideoController::HandleReady() {
    _videoTexture = Player->texture();
    ChangeState(VideoPlayerState::Ready);
    if (playOnReady) PlayVideo();
}

// After PlayVideo the state is Playing already, so ChangeState stays silent and only the started
// event goes out.
void TBVideoController::HandleStarted() {
    ChangeState(VideoPlayerState::Playing);
    OnVideoPlaybackStarted.Invoke(PlayerUrl());
}

// Turns frames into seconds: frame 150 of 900 at 30 frames per second is sent as 5 and 30. A rate
// of zero or less is skipped, as it can't be divided by.
void TBVideoController::HandleFrame(int64_t frame) {
    const double rate = Player->frameRate();
    if (rate <= 0.0) return;
    OnUpdatedFrame.Invoke(static_cast<float>(frame / rate), static_cast<float>(Player->frameCount() / rate));
}

// CancelVideo calls this too. The finished event goes out on every call, even when the state was
// Finished before.
void TBVideoController::HandleCompletion() {
    ChangeState(VideoPlayerState::Finished);
    OnVideoPlaybackFinished.Invoke(PlayerUrl());
}

void TBVideoController::HandleError(std::string message) {
    TBVideoPlayerLogger::LogError(message);
    ChangeState(VideoPlayerState::Error);
}

// The first non-null UI controller stays; later ones are ignored. It should have gathered its
// widgets by now, because HavePlayButton is asked at once.
void TBVideoController::SetUIController(ITBVideoUIController* newUIController) {
    if (_uiController) return;
    _uiController = newUIController;
    if (_uiController && !_uiController->HavePlayButton() && !playOnReady) {
        TBVideoPlayerLogger::Log(
            "There is no play button assigned and the video is not going to be played automatically. Be sure that you "
            "want to playing the video from some other class!");
    }
}

// From Finished the video can't be played directly: ResetVideo has to bring the state back to
// Ready first.
void TBVideoController::PlayVideo() {
    if (_state != VideoPlayerState::Ready && _state != VideoPlayerState::Paused) return;
    ChangeState(VideoPlayerState::Playing);
    Player->Play();
}

void TBVideoController::PauseVideo() {
    if (_state != VideoPlayerState::Playing) return;
    ChangeState(VideoPlayerState::Paused);
    Player->Pause();
}

void TBVideoController::RewindVideo() {
    if (_state != VideoPlayerState::Playing && _state != VideoPlayerState::Paused) return;
    const auto step = static_cast<int64_t>(forwardRewindTime * Player->frameRate());
    // With a step of 10 s at 30 frames per second, frame 120 would become -180 and is held at 0.
    Player->SetFrame(std::max<int64_t>(Player->frame() - step, 0));
}

void TBVideoController::FastForwardVideo() {
    if (_state != VideoPlayerState::Playing && _state != VideoPlayerState::Paused) return;
    const auto step = static_cast<int64_t>(forwardRewindTime * Player->frameRate());
    Player->SetFrame(std::min<int64_t>(Player->frame() + step, static_cast<int64_t>(Player->frameCount())));
}

// Needs no particular state and works without a player. Completion is reported directly instead of
// waiting for loopPointReached.
void TBVideoController::CancelVideo() {
    if (Player) {
        Player->SetFrame(static_cast<int64_t>(Player->frameCount()));
        Player->Pause();
    }
    HandleCompletion();
}

void TBVideoController::ResetVideo() {
    if (Player) Player->SetFrame(0);
    ChangeState(VideoPlayerState::Ready);
}

void TBVideoController::OnSeekToPosition(float position) {
    if (_state != VideoPlayerState::Playing && _state != VideoPlayerState::Paused) return;
    // A position of 0.25 in 900 frames gives frame 225. The position is not clamped here, so the
    // caller must keep it within 0..1.
    Player->SetFrame(static_cast<int64_t>(static_cast<double>(Player->frameCount()) * position));
}

void TBVideoController::OnPressedUIButton(VideoButtonType buttonType) {
    switch (buttonType) {
        case VideoButtonType::Play: PlayVideo(); break;
        case VideoButtonType::Rewind: RewindVideo(); break;
        case VideoButtonType::Pause: PauseVideo(); break;
        case VideoButtonType::Forward: FastForwardVideo(); break;
        case VideoButtonType::Cancel: CancelVideo(); break;
        // Types without a case, such as VideoArea, have no effect on playback.
        default: break;
    }
}

float TBVideoController::GetCurrentVideoAspect() const {
    // Until the first Ready there is no texture, and a height of zero can't be divided by; both
    // count as square.
    if (!_videoTexture || _videoTexture->height() == 0) return 1.0f;
    return static_cast<float>(_videoTexture->width()) / static_cast<float>(_videoTexture->height());
}

// These setters act on the player alone: videoAspectRatio keeps its value, and without a player
// the call is lost.
void TBVideoController::SetAspectRatioToNoScaling() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::NoScaling); }
void TBVideoController::SetAspectRatioToFitVertically() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::FitVertically); }
void TBVideoController::SetAspectRatioToFitHorizontally() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::FitHorizontally); }
void TBVideoController::SetAspectRatioToFitInside() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::FitInside); }
void TBVideoController::SetAspectRatioToFitOutside() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::FitOutside); }
void TBVideoController::SetAspectRatioToStretch() { if (Player) Player->SetAspectRatio(engine::video::VideoAspectRatio::Stretch); }

}  // namespace TB::TBVideoPlayer
