/*
 * Declares a component that stands between the video controls and a TBMediaPlayer. Commands come
 * in through the ITBVideoController overrides and a few methods of its own; results go out through
 * events and getters. Decoding and display stay with the media player, while this class keeps the
 * playback state, the parsed playlist and the handles of running work.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/videoplayer/ITBVideoController.h"
#include "TBFramework/videoplayer/TBMediaPlayer.h"
#include "TBFramework/videoplayer/Utils/HLSFileParser.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture2D;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace TB::Base {
class TBWebRequest;
struct TBWebRequestResponseData;
}  // namespace TB::Base

namespace TB::TBVideoPlayer {

// Plays streamed and local video through the media player: HLS master playlists (whose
// qualities it offers and switches between at the same position), plain files and URLs, and
// files of the streaming-assets folder; loops a section on request, pauses when the app goes to
// the background and reports the load time. Main thread only.
class TBFluxVideoController : public engine::Behaviour, public ITBVideoController {
public:
    static constexpr double JumpMilliseconds = 10000.0;

    // Set at authoring time.
    TBMediaPlayer* mediaPlayer = nullptr;
    // Handed out through Display(); the picture is drawn on the media player's own display.
    engine::ui::RawImage* display = nullptr;

    engine::Event<std::string> OnVideoPlaybackFinishedEvent;

    TBMediaPlayer* MediaPlayer() const { return mediaPlayer; }
    engine::ui::RawImage* Display() const { return display; }
    // Empty until a playlist has been parsed.
    const std::optional<Utils::HLSData>& HLSData() const { return _hlsData; }
    // Null until a quality switch has copied a frame; a switch that finds no picture to copy makes
    // it null again.
    const std::shared_ptr<engine::Texture2D>& PreviewStill() const { return _still; }

    VideoPlayerState State() const override { return _state; }
    engine::Event<VideoPlayerState>& OnVideoPlayerStateChanged() override { return _onStateChanged; }
    engine::Event<float>& OnVideoPlaybackSeekPosition() override { return _onSeekPosition; }
    engine::Event<std::string>& OnVideoPlaybackStarted() override { return _onStarted; }
    engine::Event<float, float>& OnUpdatedFrame() override { return _onUpdatedFrame; }
    engine::Event<float>& OnPredownloadProgress() override { return _onPredownloadProgress; }
    engine::Event<std::vector<std::string>>& OnVideoQualitiesChanged() override { return _onQualitiesChanged; }
    engine::Event<std::string>& OnVideoPlaybackFinished() { return OnVideoPlaybackFinishedEvent; }

    void OpenVideo(const std::string& videoPath, bool autoPlay) override;
    void OpenVideoHLS(const std::string& videoPath, bool autoPlay);
    void OpenVideoFromStreamingAssetsFolder(const std::string& videoPath, bool autoPlay) override;
    void StartVideo() override;
    void PauseVideo();
    void StopVideo();
    // Both positions are in seconds. A loop already running is replaced, and ResumeVideo ends it.
    void StartLoopVideo(float startPosition, float endPosition);
    void ResumeVideo(float resumePosition);
    void BackwardVideo();
    void ForwardVideo();
    void RewindVideo();
    // True mutes the sound, false brings it back.
    void ToggleSound(bool status);
    // Accepts the controls to satisfy the interface and keeps no reference to them.
    void SetUIController(ITBVideoUIController*) override {}
    float GetCurrentVideoAspect() const override;
    float GetBufferingProgress() const override;
    void OnSeekToPosition(float newValue) override;
    // Takes seconds, where OnSeekToPosition takes a fraction of the duration.
    void SeekToPositionByTime(float newValue);
    void OnPressedUIButton(VideoButtonType type) override;
    void OnQualitySelected(const std::string& quality) override;

    float GetFullVideoLengthInSeconds() const;
    float GetCurrentVideoTimeInSeconds() const;
    float GetCurrentVideoFrameRate() const;
    // Tells whether the loop's handle is held; ResumeVideo, the loss of the player and destruction
    // clear it.
    bool IsPlayingSubLoop() const { return _subLoop.has_value(); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ChangeState(VideoPlayerState state);
    void Subscribe();
    void HandleMediaPlayerEvent(TBMediaPlayer* player, MediaPlayerEvent event, int errorCode);
    // Also handles a request that ended without an answer, which is logged as a parse failure.
    void HandlePlaylist(const Base::TBWebRequestResponseData& response);
    void CancelPlaylistRequest();
    void Open(const std::string& path, bool autoPlay, bool hls);
    // Fires no event: callers whose listeners should know the target invoke _onSeekPosition first.
    void SeekTo(double milliseconds);
    engine::Routine QualitySwitchRoutine(std::string url);
    engine::Routine SubLoopRoutine(float startPosition, float endPosition);

    // Written by ChangeState alone, so that a change does not go unannounced.
    VideoPlayerState _state = VideoPlayerState::None;
    engine::Event<VideoPlayerState> _onStateChanged;
    engine::Event<float> _onSeekPosition;
    engine::Event<std::string> _onStarted;
    engine::Event<float, float> _onUpdatedFrame;
    engine::Event<float> _onPredownloadProgress;
    engine::Event<std::vector<std::string>> _onQualitiesChanged;
    std::shared_ptr<engine::Texture2D> _still;
    // Kept so that a new open or destruction can cancel it. It stays set after the answer has
    // come.
    std::shared_ptr<Base::TBWebRequest> _playlistRequest;
    // Outlives the request: OnQualitySelected looks up addresses in it, and the frame rate falls
    // back on it.
    std::optional<Utils::HLSData> _hlsData;
    // Lets a newer choice or destruction stop a switch that is still waiting for its stream.
    std::optional<engine::Coroutine> _qualitySwitch;
    std::optional<engine::Coroutine> _subLoop;
    // The player that holds the handler, which can differ from mediaPlayer until the next
    // Subscribe.
    TBMediaPlayer* _subscribedTo = nullptr;
};

}  // namespace TB::TBVideoPlayer
