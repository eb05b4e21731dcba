#pragma once

#include <string>
#include <vector>

#include "TBFramework/videoplayer/ITBVideoController.h"
#include "TBFramework/videoplayer/UI/TBVideoControls.h"

namespace engine {
class GameObject;
namespace ui {
class Canvas;
class RawImage;
class Slider;
}  // namespace ui
}  // namespace engine

namespace TB::TBVideoPlayer {

class TBFluxVideoController;
class TBVideoController;

// The controls of a controller seen through ITBVideoController: a quality selector, a buffering
// indicator and slider, and a canvas drawn behind while the controls show and in front while
// they are hidden.
class TBVideoUIControllerBase : public TBVideoControls {
public:
    int backLayerOrder = -1;
    int frontLayerOrder = 0;
    TBVideoFadeable* playButtonFadable = nullptr;
    TBVideoFadeable* pauseButtonFadable = nullptr;
    TBVideoFadeable* switchButtonFadable = nullptr;
    TBVideoQualitySelector* qualitySelector = nullptr;
    engine::GameObject* bufferingLoading = nullptr;
    engine::ui::Slider* bufferingSlider = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    virtual ITBVideoController* Controller() const = 0;
    void Initialize() { DoInitialize(); }
    VideoPlayerState CurrentState() const;
    bool IsVideoBarBeingDragged() const { return _isVideoBarBeingDragged; }
    void Hide() { FadeUI(true, false); }
    void EnablePlayButton();
    void EnablePauseButton();

    virtual void OnScrollbarDrag(float value);
    virtual void OnScrollbarDragStart(float value);
    virtual void OnScrollbarDragEnd(float value);
    virtual void OnScrollBarUsed(float value);

protected:
    void DoInitialize() override;
    void OnPress(VideoButtonType type) override;
    bool MayAutoHide() const override { return !_isVideoBarBeingDragged; }
    void FadeUI(bool fadeOut, bool immediate) override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void HandleState(VideoPlayerState state);
    void HandleStarted(std::string path);
    void HandleFrame(float current, float duration);
    void HandleProgress(float progress);
    void HandleQualities(std::vector<std::string> qualities);
    void HandleQualitySelected(std::string quality);
    void ControlPress(VideoButtonType type);
    void AreaPress();

    bool _isVideoBarBeingDragged = false;
    bool _hasBufferSlider = false;
    ITBVideoController* _subscribed = nullptr;
};

// The streamed-video stack's controls.
class TBFluxUIVideoController : public TBVideoUIControllerBase {
public:
    TBFluxVideoController* VideoPlayerController = nullptr;
    ITBVideoController* Controller() const override;
    // Fills the widget lists (and the quality selector) from the scene.
    void GetVideoReferences();
};

// The engine-player stack's controls: also sizes the picture to the video.
class TBVideoUIController : public TBVideoControls {
public:
    TBVideoController* VideoPlayerController = nullptr;
    engine::GameObject* videoTransform = nullptr;
    bool hidePauseButtonWhenPressingPlayButton = false;

    void Initialize() { DoInitialize(); }
    VideoPlayerState CurrentState() const;
    void EnablePlayButton();
    void EnablePauseButton();

protected:
    void DoInitialize() override;
    void OnPress(VideoButtonType type) override;
    void OnDestroy() override;

private:
    void HandleState(VideoPlayerState state);
    void HandleStarted(std::string path);
    void HandleFrame(float current, float duration);
    void HandleProgress(float progress);
    void HandleDrag(float value);
    void SetUpPicture();
};

}  // namespace TB::TBVideoPlayer
