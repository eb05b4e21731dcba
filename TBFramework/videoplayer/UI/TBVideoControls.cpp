/*
 * Holds the widget handling that the video control layers share: finding buttons, texts, images
 * and the bar, showing messages and times, and hiding the controls after a spell without use. A
 * derived DoInitialize calls GatherWidgets, which routes button presses to OnPress and picks out
 * the special widgets; any of these may be missing, so their users check for null. FadeUI keeps
 * _isVisible and _nextHideTime, from which LateUpdate decides when to hide.
 */
#include "TBFramework/videoplayer/UI/TBVideoControls.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::TBVideoPlayer {

// Drops the fraction and never carries into hours: 3725.9 becomes 3725 and then "62:05".
std::string TBVideoControls::TimeString(float seconds) {
    const auto whole = static_cast<long long>(std::trunc(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

// Rounds to the nearest percent: 0.256 gives "Loading Video 26", 0.05 gives "Loading Video 05".
std::string TBVideoControls::LoadingMessage(float progress) {
    char text[32];
    std::snprintf(text, sizeof text, "Loading Video %02ld", std::lround(progress * 100.0f));
    return text;
}

void TBVideoControls::Awake() {
    if (initializeOnAwake) DoInitialize();
}

// Undoes the Add calls of GatherWidgets, so that a button that outlives this object doesn't call
// into it.
void TBVideoControls::OnDestroy() {
    for (auto* button : videoButtons)
        if (button) button->OnPress.Remove(engine::Bind(this, &TBVideoControls::OnPress));
}

void TBVideoControls::AddFadeable(TBVideoFadeable* fadeable) {
    if (fadeable) videoFadeables.push_back(fadeable);
}

void TBVideoControls::SetMessage(const std::string& message) {
    if (_messageText) {
        _messageText->SetText(message);
        return;
    }
    engine::Debug::Log("The TBVideoText is not setup for handling the Video Player messages! \nThe message that was supposed to be "
                       "shown in the Video Player message container was: " + message);
}

// Starts from empty lists, so a repeated call adds no duplicates, but entries set by hand are
// dropped. It fills only the lists and the bar; handlers and special references come from
// GatherWidgets, which must run afterwards.
void TBVideoControls::GetVideoComponentsReferences() {
    videoButtons.clear();
    videoTexts.clear();
    videoImages.clear();
    preLoadFadeables.clear();
    videoFadeables.clear();
    videoBar = nullptr;
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (auto* button : root->GetComponentsInChildren<TBVideoButton>(true)) videoButtons.push_back(button);
        for (auto* text : root->GetComponentsInChildren<TBVideoText>(true)) videoTexts.push_back(text);
        for (auto* image : root->GetComponentsInChildren<TBVideoImage>(true)) videoImages.push_back(image);
        for (auto* fadeable : root->GetComponentsInChildren<TBVideoFadeable>(true))
            (fadeable->PreLoading() ? preLoadFadeables : videoFadeables).push_back(fadeable);
        if (!videoBar) videoBar = root->GetComponentInChildren<TBVideoBar>(true);
    }
}

// Where several widgets have the same type, the last in the list is used. A missing widget only
// causes a warning. It adds press handlers, so callers run it once, behind their _isInitialized
// check.
void TBVideoControls::GatherWidgets() {
    for (auto* button : videoButtons) {
        if (!button) continue;
        button->OnPress.Add(engine::Bind(this, &TBVideoControls::OnPress));
        if (button->Type() == VideoButtonType::Pause) _pauseButton = button;
        if (button->Type() == VideoButtonType::Play) _playButton = button;
    }
    if (!_playButton)
        engine::Debug::LogWarning("There is no play button setup for the TBVideoPlayer. Make sure that this is intended or if it's "
                                  "already setup, to have it inheriting from TBVideoButton.");
    if (!_pauseButton)
        engine::Debug::LogWarning("There is no pause button setup for the TBVideoPlayer. Make sure that this is intended or if it's "
                                  "already setup, to have it inheriting from TBVideoButton.");
    for (auto* text : videoTexts) {
        if (!text) continue;
        if (text->Type() == VideoTextType::InfoMessage) _messageText = text;
        if (text->Type() == VideoTextType::VideoDuration) _durationTimeText = text;
        if (text->Type() == VideoTextType::CurrentTime) _currentTimeText = text;
    }
    if (!_messageText) engine::Debug::LogWarning("There is no message text setup for the TBVideoPlayer. Make sure that this is intended.");
    if (!_currentTimeText)
        engine::Debug::LogWarning("There is no current time text setup for the TBVideoPlayer. Make sure that this is intended.");
    if (!_durationTimeText)
        engine::Debug::LogWarning("There is no duration time text setup for the TBVideoPlayer. Make sure that this is intended.");
    for (auto* image : videoImages) {
        if (!image || image->Type() != VideoImageType::Error) continue;
        // Error images start hidden; ShowError brings back the one kept in _errorImage.
        image->Show(false);
        _errorImage = image;
    }
    if (!_errorImage) engine::Debug::LogWarning("There is no error image setup for the TBVideoPlayer. Make sure that this is intended.");
    if (!videoBar) {
        engine::Debug::LogWarning("There is no video scroll bar setup for the TBVideoPlayer. Make sure that this is intended.");
    } else {
        videoBar->Initialize();
    }
}

// Showing the controls also restarts the hide delay, while hiding leaves _nextHideTime as it was.
// A derived class that overrides this must still call it, or _isVisible no longer matches the
// screen.
void TBVideoControls::FadeUI(bool fadeOut, bool immediate) {
    for (auto* fadeable : videoFadeables)
        if (fadeable) fadeable->Fade(fadeOut, immediate);
    _isVisible = !fadeOut;
    if (!fadeOut) _nextHideTime = engine::Time::time() + timeToHideControlUI;
}

void TBVideoControls::FadePreLoadUI(bool fadeOut, bool immediate) {
    for (auto* fadeable : preLoadFadeables)
        if (fadeable) fadeable->Fade(fadeOut, immediate);
}

void TBVideoControls::ShowTimes(float current, float duration) {
    if (_currentTimeText) _currentTimeText->SetText(TimeString(current));
    if (_durationTimeText) _durationTimeText->SetText(TimeString(duration));
}

// Each widget is optional here: without a message text, SetMessage writes the message to the log
// instead.
void TBVideoControls::ShowError() {
    SetMessage(ErrorMessage);
    if (_errorImage) _errorImage->Show(true);
    if (videoBar) videoBar->SetEnable(false);
    HideAllButtons();
}

void TBVideoControls::HideAllButtons() {
    for (auto* button : videoButtons)
        if (button) button->SetEnable(false);
}

void TBVideoControls::LateUpdate() {
    // Hides twice the delay after the last show or use: the delay counts from the hide time.
    if (!_isInitialized || timeToHideControlUI <= 0 || !_isVisible || !MayAutoHide()) return;
    // With a delay of 2 s, controls shown at 10 s get a hide time of 12 and fade in the first
    // frame after 14.
    if (engine::Time::time() > _nextHideTime + timeToHideControlUI) FadeUI(true, false);
}

}  // namespace TB::TBVideoPlayer
