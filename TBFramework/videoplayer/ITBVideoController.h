#pragma once

#include <string>
#include <vector>

#include "TBFramework/videoplayer/ITBVideoUIController.h"
#include "TBFramework/videoplayer/VideoPlayerTypes.h"
#include "engine/core/Event.h"

namespace TB::TBVideoPlayer {

// A video controller as its controls (TBVideoUIControllerBase) see it.
class ITBVideoController {
public:
    virtual ~ITBVideoController() = default;

    virtual VideoPlayerState State() const = 0;
    virtual engine::Event<VideoPlayerState>& OnVideoPlayerStateChanged() = 0;
    // Target time in milliseconds.
    virtual engine::Event<float>& OnVideoPlaybackSeekPosition() = 0;
    virtual engine::Event<std::string>& OnVideoPlaybackStarted() = 0;
    // Current time and duration in seconds.
    virtual engine::Event<float, float>& OnUpdatedFrame() = 0;
    virtual engine::Event<float>& OnPredownloadProgress() = 0;
    // The quality labels in playlist order.
    virtual engine::Event<std::vector<std::string>>& OnVideoQualitiesChanged() = 0;
    virtual void OpenVideo(const std::string& videoPath, bool autoPlay) = 0;
    virtual void OpenVideoFromStreamingAssetsFolder(const std::string& videoPath, bool autoPlay) = 0;
    virtual void StartVideo() = 0;
    virtual void SetUIController(ITBVideoUIController* controller) = 0;
    virtual float GetCurrentVideoAspect() const = 0;
    virtual float GetBufferingProgress() const = 0;
    // A fraction 0..1 of the duration.
    virtual void OnSeekToPosition(float newValue) = 0;
    virtual void OnPressedUIButton(VideoButtonType type) = 0;
    virtual void OnQualitySelected(const std::string& quality) = 0;
};

}  // namespace TB::TBVideoPlayer
