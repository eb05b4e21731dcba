#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TBFramework/videoplayer/ITBVideoUIController.h"
#include "TBFramework/videoplayer/VideoPlayerTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
class AudioSource;
class Texture2D;
class Transform;
class WebRequest;
}  // namespace engine

namespace TB::TBVideoPlayer {

// How the engine-player controller gets its video.
enum class VideoPlayType { Local = 0, Streaming = 1, PreDownload = 2 };

// Drives the engine's own video player: a clip already given to the player (Local), a streamed
// address (Streaming), or a file first downloaded into the persistent data folder and played
// from there (PreDownload, with its progress). Main thread only.
class TBVideoController : public engine::Behaviour {
public:
    engine::video::VideoAspectRatio videoAspectRatio = engine::video::VideoAspectRatio::FitOutside;
    float forwardRewindTime = 10.0f;
    bool initializeOnAwake = false;
    bool playOnReady = false;
    engine::AudioSource* audioSource = nullptr;
    uint16_t numberOfAudioTracks = 1;
    engine::video::VideoPlayer* Player = nullptr;

    engine::Event<VideoPlayerState> OnVideoPlayerStateChanged;
    engine::Event<std::string> OnVideoPlaybackStarted;
    engine::Event<std::string> OnVideoPlaybackFinished;
    engine::Event<float, float> OnUpdatedFrame;
    engine::Event<float> OnPredownloadProgress;

    // An object "TBVideoPLayer" under `parent` with the controller, an engine player and an
    // audio source the player's sound goes to; not yet initialised.
    static TBVideoController* CrateNewVideoPlayerObject(VideoPlayType videoPlayType, engine::Transform* parent);

    const std::string& URL() const { return _url; }
    void SetURL(std::string url) { _url = std::move(url); }
    VideoPlayType PlayType() const { return _playType; }
    void SetPlayType(VideoPlayType type) { _playType = type; }
    VideoPlayerState State() const { return _state; }
    bool IsInitialized() const { return _isInitialized; }
    const std::shared_ptr<engine::Texture2D>& VideoTexture() const { return _videoTexture; }
    ITBVideoUIController* UIController() const { return _uiController; }

    void Initialize();
    void SetUIController(ITBVideoUIController* newUIController);
    void PlayVideo();
    void PauseVideo();
    void RewindVideo();
    void FastForwardVideo();
    // Skips to the end: the video counts as finished.
    void CancelVideo();
    void ResetVideo();
    // To a fraction 0..1 of the video, by whole pictures.
    void OnSeekToPosition(float position);
    void OnPressedUIButton(VideoButtonType buttonType);
    float GetCurrentVideoAspect() const;

    void SetAspectRatioToNoScaling();
    void SetAspectRatioToFitVertically();
    void SetAspectRatioToFitHorizontally();
    void SetAspectRatioToFitInside();
    void SetAspectRatioToFitOutside();
    void SetAspectRatioToStretch();

    // The local file a PreDownload address is kept in: the last segment of its path; empty when
    // the address is no absolute http(s) URL naming a file.
    static std::string PreDownloadFileName(const std::string& url);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeState(VideoPlayerState state);
    engine::Routine PrepareRoutine();
    void HandleStarted();
    void HandleReady();
    void HandleFrame(int64_t frame);
    void HandleCompletion();
    void HandleError(std::string message);
    std::string PlayerUrl() const;

    std::string _url;
    VideoPlayType _playType = VideoPlayType::PreDownload;
    VideoPlayerState _state = VideoPlayerState::None;
    ITBVideoUIController* _uiController = nullptr;
    bool _isInitialized = false;
    std::shared_ptr<engine::Texture2D> _videoTexture;
    std::shared_ptr<engine::WebRequest> _download;
};

}  // namespace TB::TBVideoPlayer
