#pragma once

#include <string>
#include <vector>

#include "TBFramework/videoplayer/ITBVideoUIController.h"
#include "TBFramework/videoplayer/UI/TBVideoWidgets.h"
#include "engine/core/Behaviour.h"

namespace TB::TBVideoPlayer {

// What both video control layers share: their widgets (set at authoring time or gathered from
// the scene), the message, time and loading texts, the play/pause buttons, and the auto-hide
// rule. Main thread only.
class TBVideoControls : public engine::Behaviour, public ITBVideoUIController {
public:
    std::vector<TBVideoButton*> videoButtons;
    std::vector<TBVideoText*> videoTexts;
    std::vector<TBVideoImage*> videoImages;
    std::vector<TBVideoFadeable*> preLoadFadeables;
    std::vector<TBVideoFadeable*> videoFadeables;
    TBVideoBar* videoBar = nullptr;
    float timeToHideControlUI = 2.0f;
    bool initializeOnAwake = false;

    // "mm:ss" of the whole seconds (minutes past 59 go on counting).
    static std::string TimeString(float seconds);
    // "Loading Video NN" for a download's progress 0..1.
    static std::string LoadingMessage(float progress);
    static constexpr const char* ErrorMessage = "Something is wrong with your connection";

    bool HavePlayButton() const override { return _playButton != nullptr; }
    void AddFadeable(TBVideoFadeable* fadeable);
    bool IsVisible() const { return _isVisible; }
    bool AutoHideUI() const { return timeToHideControlUI > 0; }
    bool IsInitialized() const { return _isInitialized; }
    void SetMessage(const std::string& message);
    TBVideoButton* PlayButton() const { return _playButton; }
    TBVideoButton* PauseButton() const { return _pauseButton; }
    TBVideoImage* ErrorImage() const { return _errorImage; }
    // Fills the widget lists from the scene: every button, text and image, the first bar, every
    // fadeable by its pre-load flag.
    void GetVideoComponentsReferences();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void DoInitialize() = 0;
    virtual void OnPress(VideoButtonType type) = 0;
    // Auto-hide may act now (beside visibility and the delay).
    virtual bool MayAutoHide() const { return true; }
    virtual void FadeUI(bool fadeOut, bool immediate);
    void FadePreLoadUI(bool fadeOut, bool immediate);
    // Buttons get their handlers; the Play, Pause, text and error image references are found.
    void GatherWidgets();
    void ShowTimes(float current, float duration);
    void HideAllButtons();
    // A controller's error: the message and error image show, the bar and buttons go.
    void ShowError();

    bool _isInitialized = false;
    bool _isVisible = false;
    float _nextHideTime = 0.0f;
    TBVideoButton* _playButton = nullptr;
    TBVideoButton* _pauseButton = nullptr;
    TBVideoText* _messageText = nullptr;
    TBVideoText* _currentTimeText = nullptr;
    TBVideoText* _durationTimeText = nullptr;
    TBVideoImage* _errorImage = nullptr;
};

}  // namespace TB::TBVideoPlayer
