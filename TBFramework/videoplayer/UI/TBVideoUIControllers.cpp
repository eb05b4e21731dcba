/*
 * Connects the on-screen controls to a video controller in both directions: state, time and
 * progress events change the widgets, and presses and drags become calls on the controller. Two
 * layers do this separately: TBVideoUIControllerBase goes through the ITBVideoController interface
 * and fades its play and pause buttons, while TBVideoUIController uses its controller's members
 * directly and switches those buttons' objects on and off. Each DoInitialize gathers the widgets
 * first, then subscribes and registers itself, and ends with the controls faded out and the
 * pre-load widgets faded in.
 */
#include "TBFramework/videoplayer/UI/TBVideoUIControllers.h"

#include "TBFramework/videoplayer/TBFluxVideoController.h"
#include "TBFramework/videoplayer/TBVideoController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace TB::TBVideoPlayer {

// ---- TBVideoUIControllerBase ----

VideoPlayerState TBVideoUIControllerBase::CurrentState() const {
    // Without a controller the state reads as None, for which HandleState changes no controls.
    return Controller() ? Controller()->State() : VideoPlayerState::None;
}

// The flag is set at the start, so a second call can't add the handlers twice. Widgets are
// gathered before the controller is touched because its events and SetUIController rely on
// _playButton and the other references.
void TBVideoUIControllerBase::DoInitialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (!canvas) canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    GatherWidgets();
    // The pause button's fadeable is the first switchButtonFadable, so FadeUI has one to act on
    // before EnablePlayButton or EnablePauseButton has run.
    if (_pauseButton) pauseButtonFadable = switchButtonFadable = _pauseButton->gameObject()->GetComponent<TBVideoFadeable>();
    if (_playButton) playButtonFadable = _playButton->gameObject()->GetComponent<TBVideoFadeable>();
    // Only a TBVideoDragBar reports drags; with another kind of bar the cast gives null and the
    // bar just shows progress.
    if (auto* bar = dynamic_cast<TBVideoDragBar*>(videoBar)) {
        bar->OnDragStart.Add(engine::Bind(this, &TBVideoUIControllerBase::OnScrollbarDragStart));
        bar->OnDrag.Add(engine::Bind(this, &TBVideoUIControllerBase::OnScrollbarDrag));
        bar->OnDragEnd.Add(engine::Bind(this, &TBVideoUIControllerBase::OnScrollbarDragEnd));
    }
    if (qualitySelector) {
        qualitySelector->Initialize();
        qualitySelector->OnQualitySelected.Add(engine::Bind(this, &TBVideoUIControllerBase::HandleQualitySelected));
    }
    _hasBufferSlider = bufferingSlider != nullptr;
    if (auto* controller = Controller()) {
        // Remembered so that OnDestroy removes the handlers from this same controller, whatever
        // Controller() returns by then.
        _subscribed = controller;
        controller->OnVideoPlayerStateChanged().Add(engine::Bind(this, &TBVideoUIControllerBase::HandleState));
        controller->OnVideoPlaybackStarted().Add(engine::Bind(this, &TBVideoUIControllerBase::HandleStarted));
        controller->OnUpdatedFrame().Add(engine::Bind(this, &TBVideoUIControllerBase::HandleFrame));
        controller->OnPredownloadProgress().Add(engine::Bind(this, &TBVideoUIControllerBase::HandleProgress));
        controller->OnVideoQualitiesChanged().Add(engine::Bind(this, &TBVideoUIControllerBase::HandleQualities));
        controller->SetUIController(this);
    }
    FadeUI(true, true);
    FadePreLoadUI(false, false);
    if (AutoHideUI()) _nextHideTime = engine::Time::time();
}

void TBVideoUIControllerBase::OnDestroy() {
    TBVideoControls::OnDestroy();
    if (_subscribed) {
        _subscribed->OnVideoPlayerStateChanged().Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleState));
        _subscribed->OnVideoPlaybackStarted().Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleStarted));
        _subscribed->OnUpdatedFrame().Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleFrame));
        _subscribed->OnPredownloadProgress().Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleProgress));
        _subscribed->OnVideoQualitiesChanged().Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleQualities));
    }
    if (qualitySelector) qualitySelector->OnQualitySelected.Remove(engine::Bind(this, &TBVideoUIControllerBase::HandleQualitySelected));
}

// Besides the shared fadeables, this fades the one of the play and pause buttons that is in use,
// as tracked by switchButtonFadable.
void TBVideoUIControllerBase::FadeUI(bool fadeOut, bool immediate) {
    if (canvas) canvas->SetSortingOrder(fadeOut ? frontLayerOrder : backLayerOrder);
    TBVideoControls::FadeUI(fadeOut, immediate);
    if (switchButtonFadable) switchButtonFadable->Fade(fadeOut, immediate);
}

// Swaps the buttons by fading. switchButtonFadable has to follow the swap, or the next FadeUI
// would act on the pause button just removed.
void TBVideoUIControllerBase::EnablePlayButton() {
    if (pauseButtonFadable) pauseButtonFadable->Fade(true, false);
    if (_playButton) _playButton->transform()->SetAsLastSibling();
    if (playButtonFadable) playButtonFadable->Fade(false, false);
    switchButtonFadable = playButtonFadable;
}

void TBVideoUIControllerBase::EnablePauseButton() {
    if (playButtonFadable) playButtonFadable->Fade(true, false);
    if (_pauseButton) _pauseButton->transform()->SetAsLastSibling();
    if (pauseButtonFadable) pauseButtonFadable->Fade(false, false);
    switchButtonFadable = pauseButtonFadable;
}

// The event's argument is ignored and the state is read afresh, so if an earlier listener has
// already moved the controller on, the widgets show the later state.
void TBVideoUIControllerBase::HandleState(VideoPlayerState) {
    const VideoPlayerState state = CurrentState();
    switch (state) {
        // With _isVisible false, ControlPress and OnScrollBarUsed turn input away during
        // preparation.
        case VideoPlayerState::Preparing: _isVisible = false; break;
        case VideoPlayerState::Error: ShowError(); break;
        case VideoPlayerState::Ready:
            FadeUI(false, false);
            FadePreLoadUI(true, true);
            EnablePlayButton();
            if (videoBar) videoBar->SetEnable(true);
            break;
        case VideoPlayerState::Playing:
            // The swap comes before the fade: FadeUI acts on switchButtonFadable, so the pause
            // button just brought in goes out with the other controls.
            EnablePauseButton();
            FadeUI(true, false);
            break;
        case VideoPlayerState::Paused:
            EnablePlayButton();
            FadeUI(true, false);
            break;
        case VideoPlayerState::Cancelled:
        case VideoPlayerState::Finished: FadeUI(true, false); break;
        default: break;
    }
    // Runs after every state change, so leaving Buffering for any other state switches the
    // indicator off.
    if (bufferingLoading) bufferingLoading->SetActive(state == VideoPlayerState::Buffering);
}

void TBVideoUIControllerBase::HandleStarted(std::string) { FadeUI(true, false); }

void TBVideoUIControllerBase::HandleFrame(float current, float duration) {
    // During a drag the bar belongs to the user, so playback doesn't move it, though the times
    // below go on updating. A time of 5 in a duration of 20 puts the bar at 0.25; a duration of
    // zero is skipped to avoid the division.
    if (videoBar && !_isVideoBarBeingDragged && duration > 0) videoBar->UpdateCurrentTime(current / duration);
    ShowTimes(current, duration);
}

void TBVideoUIControllerBase::HandleProgress(float progress) { SetMessage(LoadingMessage(progress)); }

void TBVideoUIControllerBase::HandleQualities(std::vector<std::string> qualities) {
    if (qualitySelector) qualitySelector->SetQualityOptions(qualities);
}

void TBVideoUIControllerBase::HandleQualitySelected(std::string quality) {
    if (auto* controller = Controller()) controller->OnQualitySelected(quality);
}

// The order matters for the video area: AreaPress may first show the controls, and only then does
// ControlPress pass its visibility check and restart the hide delay.
void TBVideoUIControllerBase::OnPress(VideoButtonType type) {
    if (type == VideoButtonType::VideoArea) AreaPress();
    ControlPress(type);
}

// Faded-out buttons can still deliver presses, so these are refused here by _isVisible. An
// accepted press counts as use and puts off the auto-hide.
void TBVideoUIControllerBase::ControlPress(VideoButtonType type) {
    if (!_isVisible) return;
    _nextHideTime = engine::Time::time() + timeToHideControlUI;
    if (auto* controller = Controller()) controller->OnPressedUIButton(type);
}

// Only shows the controls and never hides them. In other states, such as Preparing or Error, a
// press on the picture changes nothing.
void TBVideoUIControllerBase::AreaPress() {
    const VideoPlayerState state = CurrentState();
    if (state == VideoPlayerState::Playing || state == VideoPlayerState::Paused || state == VideoPlayerState::Finished)
        FadeUI(false, false);
}

void TBVideoUIControllerBase::OnScrollbarDragStart(float value) {
    OnScrollBarUsed(value);
    _isVideoBarBeingDragged = true;
}

void TBVideoUIControllerBase::OnScrollbarDrag(float value) {
    OnScrollBarUsed(value);
    _isVideoBarBeingDragged = true;
}

// The final seek goes out before the flag is cleared and HandleFrame may move the bar again.
void TBVideoUIControllerBase::OnScrollbarDragEnd(float value) {
    OnScrollBarUsed(value);
    _isVideoBarBeingDragged = false;
}

// Shared by all three drag handlers, so the video seeks throughout the drag and not just at its
// end. Each step also puts off the auto-hide.
void TBVideoUIControllerBase::OnScrollBarUsed(float value) {
    if (!_isVisible) return;
    _nextHideTime = engine::Time::time() + timeToHideControlUI;
    if (auto* controller = Controller()) controller->OnSeekToPosition(value);
}

// Buffering progress is polled on the fixed step. Both the slider and the controller are checked
// each time, as either may be absent.
void TBVideoUIControllerBase::FixedUpdate() {
    if (_hasBufferSlider && bufferingSlider && Controller()) bufferingSlider->SetValue(Controller()->GetBufferingProgress());
}

// ---- TBFluxUIVideoController ----

ITBVideoController* TBFluxUIVideoController::Controller() const { return VideoPlayerController; }

// Takes the first quality selector found among the scene's root objects. Call it before
// DoInitialize, which wires up whatever the lists and references hold at that moment.
void TBFluxUIVideoController::GetVideoReferences() {
    GetVideoComponentsReferences();
    qualitySelector = nullptr;
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (!qualitySelector) qualitySelector = root->GetComponentInChildren<TBVideoQualitySelector>(true);
    }
}

// ---- TBVideoUIController ----

VideoPlayerState TBVideoUIController::CurrentState() const {
    return VideoPlayerController ? VideoPlayerController->State() : VideoPlayerState::None;
}

// Replaces the shared set-up completely. With auto-hide on, buttons and texts are deactivated here
// and stay so until HandleState sees Ready; with it off they are left as they are.
void TBVideoUIController::DoInitialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    GatherWidgets();
    if (AutoHideUI()) {
        for (auto* button : videoButtons)
            if (button) button->gameObject()->SetActive(false);
        for (auto* text : videoTexts)
            if (text) text->gameObject()->SetActive(false);
    }
    if (videoBar) {
        videoBar->SetEnable(false);
        if (auto* bar = dynamic_cast<TBVideoScrollBar*>(videoBar)) bar->OnDrag.Add(engine::Bind(this, &TBVideoUIController::HandleDrag));
    }
    if (VideoPlayerController) {
        VideoPlayerController->OnVideoPlayerStateChanged.Add(engine::Bind(this, &TBVideoUIController::HandleState));
        VideoPlayerController->OnVideoPlaybackStarted.Add(engine::Bind(this, &TBVideoUIController::HandleStarted));
        VideoPlayerController->OnUpdatedFrame.Add(engine::Bind(this, &TBVideoUIController::HandleFrame));
        VideoPlayerController->OnPredownloadProgress.Add(engine::Bind(this, &TBVideoUIController::HandleProgress));
        // Comes after GatherWidgets because the controller asks HavePlayButton during this call.
        VideoPlayerController->SetUIController(this);
    }
    FadeUI(true, true);
    FadePreLoadUI(false, false);
    if (AutoHideUI()) _nextHideTime = engine::Time::time();
}

void TBVideoUIController::OnDestroy() { TBVideoControls::OnDestroy(); }

// Switches the button objects themselves, so the hidden one is inactive and not merely
// transparent.
void TBVideoUIController::EnablePlayButton() {
    if (_pauseButton) _pauseButton->gameObject()->SetActive(false);
    if (_playButton) _playButton->gameObject()->SetActive(true);
}

void TBVideoUIController::EnablePauseButton() {
    if (_playButton) _playButton->gameObject()->SetActive(false);
    if (_pauseButton) _pauseButton->gameObject()->SetActive(true);
}

// As in the other layer, the state is read from the controller and the argument is unused.
void TBVideoUIController::HandleState(VideoPlayerState) {
    switch (CurrentState()) {
        case VideoPlayerState::Preparing: _isVisible = false; break;
        case VideoPlayerState::Error: ShowError(); break;
        case VideoPlayerState::Ready:
            FadeUI(false, false);
            FadePreLoadUI(true, true);
            if (AutoHideUI()) {
                for (auto* button : videoButtons)
                    if (button) button->gameObject()->SetActive(true);
                for (auto* text : videoTexts)
                    if (text) text->gameObject()->SetActive(true);
            }
            // Must follow the loop above, which has just activated all buttons, the pause button
            // included; this switches pause off again.
            EnablePlayButton();
            if (videoBar) videoBar->SetEnable(true);
            SetUpPicture();
            break;
        case VideoPlayerState::Playing:
            // Set by hand because no fade runs in this case; drags and the auto-hide both depend
            // on it. HandleStarted fades the controls out once the player reports its start.
            _isVisible = true;
            // Faded at once, so that the pause button activated just below doesn't appear right
            // after the press on play.
            if (hidePauseButtonWhenPressingPlayButton && _pauseButton)
                if (auto* fadeable = _pauseButton->gameObject()->GetComponent<TBVideoFadeable>()) fadeable->Fade(true, true);
            EnablePauseButton();
            break;
        case VideoPlayerState::Paused: EnablePlayButton(); break;
        case VideoPlayerState::Cancelled:
        case VideoPlayerState::Finished: FadeUI(true, false); break;
        default: break;
    }
}

// Relies on the controller having stored its texture before it announced Ready. The image gets the
// player's texture by name, and the rectangle takes the video's pixel size, so a 1920 by 1080
// video gets a 1920 by 1080 area. The two steps are independent: either can be skipped when its
// object is missing.
void TBVideoUIController::SetUpPicture() {
    if (!videoTransform || !VideoPlayerController) return;
    auto* image = videoTransform->GetComponent<engine::ui::RawImage>();
    const auto& texture = VideoPlayerController->VideoTexture();
    if (image && VideoPlayerController->Player) {
        image->SetColor(engine::Color::white());
        image->SetTexture(VideoPlayerController->Player->textureName());
    }
    if (texture) {
        auto* rect = engine::RectTransform::Ensure(videoTransform);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(texture->width()));
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, static_cast<float>(texture->height()));
    }
}

void TBVideoUIController::HandleStarted(std::string) { FadeUI(true, false); }

void TBVideoUIController::HandleFrame(float current, float duration) {
    // The bar takes a fraction, so a duration of zero is left out; the time texts are still
    // updated.
    if (videoBar && duration > 0) videoBar->UpdateCurrentTime(current / duration);
    ShowTimes(current, duration);
}

void TBVideoUIController::HandleProgress(float progress) { SetMessage(LoadingMessage(progress)); }

// Drags on hidden controls are ignored; on visible ones each step restarts the hide delay and
// seeks.
void TBVideoUIController::HandleDrag(float value) {
    if (!_isVisible || !VideoPlayerController) return;
    _nextHideTime = engine::Time::time() + timeToHideControlUI;
    VideoPlayerController->OnSeekToPosition(value);
}

void TBVideoUIController::OnPress(VideoButtonType type) {
    if (type == VideoButtonType::VideoArea) {
        const VideoPlayerState state = CurrentState();
        if (state == VideoPlayerState::Ready || state == VideoPlayerState::Playing || state == VideoPlayerState::Paused)
            FadeUI(_isVisible, false);
        return;
    }
    // Unlike in the other layer, a button press is passed on without a check of _isVisible.
    _nextHideTime = engine::Time::time() + timeToHideControlUI;
    if (VideoPlayerController) VideoPlayerController->OnPressedUIButton(type);
}

}  // namespace TB::TBVideoPlayer
