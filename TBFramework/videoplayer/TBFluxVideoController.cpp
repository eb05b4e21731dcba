/*
 * Turns calls from the controls into operations on the media player, and the player's events into
 * state changes and notifications. Subscribe links the two, on waking and again at each open. An
 * HLS open also fetches the playlist, whose parsed answer is kept for later quality switches. The
 * state moves through ChangeState, driven by button presses, by the app going to the background
 * and by HandleMediaPlayerEvent. Section loops and quality switches run as coroutines whose
 * handles are kept so that they can be stopped.
 */
#include "TBFramework/videoplayer/TBFluxVideoController.h"

#include <filesystem>

#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/videoplayer/TBVideoPlayerAnalytics.h"
#include "TBFramework/videoplayer/TBVideoPlayerLogger.h"
#include "engine/core/Application.h"
#include "engine/graphics/Texture2D.h"

namespace TB::TBVideoPlayer {

void TBFluxVideoController::Awake() { Subscribe(); }

// Calling this again with the same player does nothing, so events are not delivered twice. When
// the player was swapped, the handler comes off the old one first; it is identified by object and
// method, not by a stored token.
void TBFluxVideoController::Subscribe() {
    // The media player may be given after the component woke (made by code rather than a scene).
    if (!mediaPlayer || _subscribedTo == mediaPlayer) return;
    const auto handler = engine::Bind(this, &TBFluxVideoController::HandleMediaPlayerEvent);
    if (_subscribedTo) _subscribedTo->Events.Remove(handler);
    mediaPlayer->Events.Add(handler);
    _subscribedTo = mediaPlayer;
}

// The coroutines and the playlist callback work on this object, so they must end before it goes.
void TBFluxVideoController::OnDestroy() {
    if (_qualitySwitch) StopCoroutine(*_qualitySwitch);
    if (_subLoop) StopCoroutine(*_subLoop);
    _qualitySwitch.reset();
    _subLoop.reset();
    CancelPlaylistRequest();
}

// Setting the current state again notifies nobody. The field changes before the event fires, so a
// listener that asks State() sees the new value.
void TBFluxVideoController::ChangeState(VideoPlayerState state) {
    if (state == _state) return;
    _state = state;
    _onStateChanged.Invoke(state);
}

void TBFluxVideoController::CancelPlaylistRequest() {
    if (!_playlistRequest) return;
    // The handler comes off before the stop, so nothing the stop may raise reaches HandlePlaylist.
    _playlistRequest->OnRequestDone.Remove(engine::Bind(this, &TBFluxVideoController::HandlePlaylist));
    _playlistRequest->StopRequest();
    _playlistRequest.reset();
}

// An earlier playlist request is dropped here, so that its late answer cannot replace the
// qualities of the video opened now.
void TBFluxVideoController::Open(const std::string& path, bool autoPlay, bool hls) {
    if (!mediaPlayer) return;
    Subscribe();
    mediaPlayer->SetForcedFileFormat(hls ? MediaFileFormat::HLS : MediaFileFormat::Unknown);
    CancelPlaylistRequest();
    if (autoPlay) TBVideoPlayerAnalytics::LogVideoStartLoading(path, hls);
    mediaPlayer->OpenMedia(path, autoPlay);
}

void TBFluxVideoController::OpenVideo(const std::string& videoPath, bool autoPlay) { Open(videoPath, autoPlay, false); }

void TBFluxVideoController::OpenVideoHLS(const std::string& videoPath, bool autoPlay) {
    Open(videoPath, autoPlay, true);
    // Made after Open, which would otherwise cancel it. The player opens the same address by
    // itself; this second fetch serves the quality list.
    _playlistRequest = Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(videoPath),
                                                  [this](Base::TBWebRequest& request) {
                                                      request.OnRequestDone.Add(engine::Bind(this, &TBFluxVideoController::HandlePlaylist));
                                                  });
}

// By the rules of std::filesystem, an absolute videoPath replaces the folder instead of being
// joined to it.
void TBFluxVideoController::OpenVideoFromStreamingAssetsFolder(const std::string& videoPath, bool autoPlay) {
    OpenVideo((std::filesystem::path(engine::Application::streamingAssetsPath()) / videoPath).string(), autoPlay);
}

void TBFluxVideoController::HandlePlaylist(const Base::TBWebRequestResponseData& response) {
    // A request that got no answer at all has no text, which the parser refuses.
    std::optional<std::string_view> text;
    if (response.WebRequest) text = response.TextData();
    try {
        // A parse that throws leaves the earlier _hlsData in place and sends no quality list.
        _hlsData = Utils::HLSFileParser::ParseHLSIndex(response.RequestUrl, text);
        _onQualitiesChanged.Invoke(_hlsData->GetSupportedResolutions());
    } catch (const Utils::HLSParseError& error) {
        TBVideoPlayerLogger::LogError("Failed to parse HLS data. Raw : " + std::string(text.value_or("")) + " (" + error.what() + ")");
    }
}

void TBFluxVideoController::StartVideo() {
    if (!mediaPlayer) return;
    if (!mediaPlayer->MediaPath().empty()) OpenVideo(mediaPlayer->MediaPath(), true);
    mediaPlayer->Play();
}

void TBFluxVideoController::PauseVideo() {
    if (mediaPlayer) mediaPlayer->Pause();
}

// CloseMedia raises Closing, which HandleMediaPlayerEvent turns into the Cancelled state.
void TBFluxVideoController::StopVideo() {
    if (!mediaPlayer) return;
    mediaPlayer->Stop();
    mediaPlayer->CloseMedia();
}

void TBFluxVideoController::StartLoopVideo(float startPosition, float endPosition) {
    if (_subLoop) StopCoroutine(*_subLoop);
    _subLoop = StartCoroutine(SubLoopRoutine(startPosition, endPosition));
}

// The time is compared once a frame, so playback may run slightly past the end: with 2 and 5
// seconds, a frame at 5.01 seeks to 2000 ms. The handle is cleared when the player is gone, so
// that IsPlayingSubLoop turns false.
engine::Routine TBFluxVideoController::SubLoopRoutine(float startPosition, float endPosition) {
    while (mediaPlayer) {
        if (GetCurrentVideoTimeInSeconds() >= endPosition) SeekTo(startPosition * 1000.0);
        co_await engine::NextFrame();
    }
    _subLoop.reset();
}

// Ends a section loop, then plays. Zero or a negative position, such as the -1 of the Play button,
// carries on from where the video stands.
void TBFluxVideoController::ResumeVideo(float resumePosition) {
    if (_subLoop) StopCoroutine(*_subLoop);
    _subLoop.reset();
    if (!mediaPlayer) return;
    if (resumePosition > 0) SeekTo(resumePosition * 1000.0);
    mediaPlayer->Play();
}

void TBFluxVideoController::SeekTo(double milliseconds) {
    if (mediaPlayer) mediaPlayer->SeekMs(milliseconds);
}

void TBFluxVideoController::BackwardVideo() {
    if (!mediaPlayer) return;
    const double target = mediaPlayer->CurrentTimeMs() - JumpMilliseconds;
    _onSeekPosition.Invoke(static_cast<float>(target));
    SeekTo(target);
}

void TBFluxVideoController::ForwardVideo() {
    if (!mediaPlayer) return;
    const double target = mediaPlayer->CurrentTimeMs() + JumpMilliseconds;
    _onSeekPosition.Invoke(static_cast<float>(target));
    SeekTo(target);
}

void TBFluxVideoController::RewindVideo() {
    if (mediaPlayer) mediaPlayer->Rewind();
}

void TBFluxVideoController::ToggleSound(bool status) {
    if (mediaPlayer) mediaPlayer->SetMuted(status);
}

// 1920 by 1080 gives about 1.78. The height is 0 until the video is prepared, so a result of 0
// means that the shape is not known yet.
float TBFluxVideoController::GetCurrentVideoAspect() const {
    if (!mediaPlayer || mediaPlayer->VideoHeight() == 0) return 0.0f;
    return static_cast<float>(mediaPlayer->VideoWidth()) / static_cast<float>(mediaPlayer->VideoHeight());
}

float TBFluxVideoController::GetBufferingProgress() const { return mediaPlayer ? mediaPlayer->BufferingProgress() : 0.0f; }

// A value of 0.25 in a 120000 ms video gives 30000 ms. Before the video is prepared the duration
// is 0, so the event carries 0 and the player ignores the seek.
void TBFluxVideoController::OnSeekToPosition(float newValue) {
    if (!mediaPlayer) return;
    const double target = mediaPlayer->DurationMs() * newValue;
    _onSeekPosition.Invoke(static_cast<float>(target));
    SeekTo(target);
}

void TBFluxVideoController::SeekToPositionByTime(float newValue) {
    const double target = newValue * 1000.0;
    _onSeekPosition.Invoke(static_cast<float>(target));
    SeekTo(target);
}

void TBFluxVideoController::OnPressedUIButton(VideoButtonType type) {
    switch (type) {
        case VideoButtonType::Play:
            ResumeVideo(-1);
            ChangeState(VideoPlayerState::Playing);
            break;
        // The button jumps back ten seconds; RewindVideo is what returns to the start.
        case VideoButtonType::Rewind: BackwardVideo(); break;
        case VideoButtonType::Pause:
            PauseVideo();
            ChangeState(VideoPlayerState::Paused);
            break;
        case VideoButtonType::Forward: ForwardVideo(); break;
        case VideoButtonType::Cancel:
            PauseVideo();
            ChangeState(VideoPlayerState::Cancelled);
            break;
        default: break;
    }
}

void TBFluxVideoController::OnQualitySelected(const std::string& quality) {
    if (!_hlsData) return;
    // A new choice stops the switch still under way, so two routines do not compete for the
    // player.
    if (_qualitySwitch) StopCoroutine(*_qualitySwitch);
    _qualitySwitch = StartCoroutine(QualitySwitchRoutine(_hlsData->GetUrlForResolution(quality)));
}

// The address is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
engine::Routine TBFluxVideoController::QualitySwitchRoutine(std::string url) {
    if (!mediaPlayer) co_return;
    const double resumeAt = mediaPlayer->CurrentTimeMs();
    // The picture of the moment stays on the display until the new stream has its own.
    _still = mediaPlayer->ExtractFrame();
    // Set before OpenMedia, which puts the default picture on the display while the new stream
    // loads.
    if (_still) mediaPlayer->SetDefaultTexture(_still);
    mediaPlayer->OpenMedia(url, true);
    while (mediaPlayer && !mediaPlayer->HasMetaData()) co_await engine::NextFrame();
    // The player drops a seek made before the media is prepared, hence the wait above.
    SeekTo(resumeAt);
    _qualitySwitch.reset();
}

float TBFluxVideoController::GetFullVideoLengthInSeconds() const {
    return mediaPlayer ? static_cast<float>(mediaPlayer->DurationMs() / 1000.0) : 0.0f;
}

float TBFluxVideoController::GetCurrentVideoTimeInSeconds() const {
    return mediaPlayer ? static_cast<float>(mediaPlayer->CurrentTimeMs() / 1000.0) : 0.0f;
}

// The rate of the prepared video wins, then the one from the playlist, then 25.
float TBFluxVideoController::GetCurrentVideoFrameRate() const {
    if (mediaPlayer && mediaPlayer->FrameRate() > 0) return mediaPlayer->FrameRate();
    if (_hlsData) return _hlsData->FrameRate;
    return 25.0f;
}

void TBFluxVideoController::HandleMediaPlayerEvent(TBMediaPlayer* player, MediaPlayerEvent event, int) {
    // The framework cannot reach the app's logger: the module's own log takes the line.
    TBVideoPlayerLogger::Log(std::string("TBFluxVideoController: Handle Media Player State Event ") + ToString(event));
    switch (event) {
        case MediaPlayerEvent::MetaDataReady: {
            // Media can be reopened during playback, as a quality switch does, so MetaDataReady is
            // announced and the earlier state put back. A switch while Playing goes MetaDataReady,
            // Playing, then Ready from the next event, and Playing again once Started arrives.
            const VideoPlayerState earlier = _state;
            ChangeState(VideoPlayerState::MetaDataReady);
            if (earlier == VideoPlayerState::Playing || earlier == VideoPlayerState::Paused || earlier == VideoPlayerState::Buffering)
                ChangeState(earlier);
            break;
        }
        case MediaPlayerEvent::ReadyToPlay: ChangeState(VideoPlayerState::Ready); break;
        case MediaPlayerEvent::Started:
            _onStarted.Invoke(player->MediaPath());
            ChangeState(VideoPlayerState::Playing);
            TBVideoPlayerAnalytics::LogVideoFinishedLoading(player->MediaPath(), 0);
            break;
        case MediaPlayerEvent::FinishedPlaying:
            OnVideoPlaybackFinishedEvent.Invoke(player->MediaPath());
            ChangeState(VideoPlayerState::Finished);
            break;
        case MediaPlayerEvent::Closing: ChangeState(VideoPlayerState::Cancelled); break;
        case MediaPlayerEvent::Error:
            ChangeState(VideoPlayerState::Error);
            TBVideoPlayerAnalytics::LogVideoFinishedLoading(player->MediaPath(), -1);
            break;
        case MediaPlayerEvent::Stalled: ChangeState(VideoPlayerState::Buffering); break;
        case MediaPlayerEvent::Unstalled:
            player->Play();
            ChangeState(VideoPlayerState::Playing);
            break;
        default: break;
    }
}

// Held back until the duration is above 0, so listeners can divide by it.
void TBFluxVideoController::FixedUpdate() {
    if (!mediaPlayer || !mediaPlayer->HasMetaData() || mediaPlayer->DurationMs() <= 0) return;
    _onUpdatedFrame.Invoke(GetCurrentVideoTimeInSeconds(), GetFullVideoLengthInSeconds());
}

// Coming back to the foreground does not resume; playback waits for a new command.
void TBFluxVideoController::OnApplicationPause(bool paused) {
    if (!paused) return;
    PauseVideo();
    ChangeState(VideoPlayerState::Paused);
}

}  // namespace TB::TBVideoPlayer
