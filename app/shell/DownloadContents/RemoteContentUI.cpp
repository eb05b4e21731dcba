/*
 * Runs the dialog's windows and carries the child's choices back to the flow that asked. A tap is
 * recorded first, the window closes, and the stored callback runs when the closing tween ends;
 * OnDestroy delivers a request's answer or an error's closing that the tween had no time to
 * report. One tween handle serves all the windows, so showing or closing one stops the animation
 * of another. Special texts live in static storage, apart from any dialog, and may be set before
 * one exists.
 */
#include "app/shell/DownloadContents/RemoteContentUI.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"
#include "app/core/InputBlocker.h"
#include "app/shell/Loader.h"
#include "app/shell/MobileKeyboardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core::DownloadContents {
namespace {

using Localization = TB::Common::RemoteContent::TBRemoteContentLocalization;

constexpr float WindowSeconds = 0.3f;
constexpr float DimmerSeconds = 0.5f;
constexpr float DimmerAlpha = 0.75f;
// How far the error window's two buttons stand from its middle.
constexpr float ErrorButtonsOffset = 220.0f;

// An empty field means that the flow has no text of its own and the default is used.
struct SpecialMessages {
    std::string title;
    std::string requestMessage;
    std::string downloadingMessage;
    std::string confirmButton;
};

SpecialMessages& Special() {
    static SpecialMessages messages;
    static const engine::StaticStateReset reset("TB::QL::Core::DownloadContents::RemoteContentUI",
                                                [] { messages = SpecialMessages{}; });
    return messages;
}

// Returns one of its arguments by reference. Where the fallback is a temporary string, the result
// must be copied in the same expression, as RequestMessage does.
const std::string& Either(const std::string& special, const std::string& fallback) { return special.empty() ? fallback : special; }

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

}  // namespace

void RemoteContentUI::PrepareSpecialUIMessages(std::string title, std::string requestMessage, std::string downloadingMessage,
                                               std::string confirmButton) {
    // All four texts are replaced together; one passed empty returns to its default instead of
    // keeping the earlier flow's text.
    Special() = {std::move(title), std::move(requestMessage), std::move(downloadingMessage), std::move(confirmButton)};
}

void RemoteContentUI::ClearSpecialMessage() { Special() = SpecialMessages{}; }

std::string RemoteContentUI::RequestMessage(float sizeInMb) {
    std::string message = Either(Special().requestMessage, DefaultRequestMessage);
    ReplaceAll(message, "[sizeInMb]", engine::FormatNumber(sizeInMb, "n2"));
    return message;
}

const char* RemoteContentUI::ErrorMessageFor(engine::ContentFailure failure) {
    switch (failure) {
        case engine::ContentFailure::Damaged: return DamagedErrorMessage;
        case engine::ContentFailure::Catalog: return CatalogErrorMessage;
        case engine::ContentFailure::NoSpace: return NoSpaceErrorMessage;
        default: return ErrorMessage;
    }
}

// Progress is a fraction of the whole: 20 megabytes at 0.5 give "10.0Mb / 20.0Mb".
std::string RemoteContentUI::PercentageText(float totalSizeInMb, float progress) {
    return engine::FormatNumber(totalSizeInMb * progress, "N1") + "Mb / " + engine::FormatNumber(totalSizeInMb, "N1") + "Mb";
}

// Needs the template's fields, so it runs after the template is instantiated and before the first
// window is shown.
void RemoteContentUI::Initialize() {
    _backListener = engine::Bind(this, &RemoteContentUI::HandleBackButton);
    for (auto* decline : {requestDownloadDeclineMessage, requestDownloadInLoadingDeclineMessage})
        if (decline) decline->SetText(Localization::GetDeclineMessage());
    _defaultConfirmButton = Localization::GetAcceptMessage();
    // Reads the caption the template gave the normal accept button; DisplayDownloadRequest
    // overwrites that one later, so the copy has to be made here.
    if (requestDownloadInLoadingAcceptMessage && requestDownloadAcceptMessage)
        requestDownloadInLoadingAcceptMessage->SetText(requestDownloadAcceptMessage->text());
    if (downloadProgressToBackgroundMessage) downloadProgressToBackgroundMessage->SetText(Localization::GetToBackgroundMessage());
    if (downloadErrorMessage) downloadErrorMessage->SetText(ErrorMessage);
    if (downloadErrorCloseMessage) downloadErrorCloseMessage->SetText(Localization::GetCloseMessage());
    if (downloadErrorRetryMessage) downloadErrorRetryMessage->SetText(Localization::GetRetryMessage());
    if (genericLoadingMessage) genericLoadingMessage->SetText(Localization::GetGenericLoadingMessage());
    if (screenCover) screenCover->SetActive(false);
}

void RemoteContentUI::DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback) {
    // A request still waiting for its answer is ended as declined: its flow must not wait forever.
    if (_userResponseCallback) {
        // A tap whose closing tween has not finished keeps its value, so an accepted request is
        // still answered "yes" here.
        _tappedAnswer = _tappedAnswer.value_or(false);
        DeliverAnswer();
    }
    downloadRequestWindow->SetActive(false);
    // Read once, so that the two button sets below cannot both be shown or both be hidden.
    const bool inLoading = Loader::IsLoading();
    _totalSize = sizeInMb;
    _userResponseCallback = std::move(callback);
    _tappedAnswer.reset();
    title->SetText(Either(Special().title, _defaultTitle));
    requestDownloadMessage->SetText(RequestMessage(sizeInMb));
    requestDownloadAcceptMessage->SetText(Either(Special().confirmButton, _defaultConfirmButton));
    ShowWindow(downloadRequestWindow, true, true);
    downloadRequestWindowLoadingButtons->SetActive(inLoading);
    downloadRequestWindowNormalButtons->SetActive(!inLoading);
    Common::GeneralSoundPlayer::PlaySound("QL_VO_DownloadHint");
    Common::MobileKeyboardManager::Instance()->AddBackListener(_backListener, BackKeyPriority);
}

void RemoteContentUI::Accept() { Answer(true); }
void RemoteContentUI::Cancel() { Answer(false); }

void RemoteContentUI::Answer(bool accepted) {
    // The first tap decides. Further taps while the window closes are ignored, as are taps with no
    // request waiting.
    if (!_userResponseCallback || _tappedAnswer) return;
    _tappedAnswer = accepted;
    // The answer is already stored at this point, so OnDestroy can still deliver it if the dialog
    // goes before the tween ends.
    CloseWindow(downloadRequestWindow, [this] { DeliverAnswer(); });
}

void RemoteContentUI::DeliverAnswer() {
    // The callback is taken out and the state cleared before the call, because the callback may
    // start a new request at once. Clearing afterwards would wipe out that new request.
    auto callback = std::move(_userResponseCallback);
    _userResponseCallback = {};
    const bool answer = _tappedAnswer.value_or(false);
    _tappedAnswer.reset();
    if (callback) callback(answer);
}

void RemoteContentUI::DisplayDownloadProgress(std::function<void()> callback) {
    _movedToBackgroundCallback = std::move(callback);
    downloadProgressMessage->SetText(Either(Special().downloadingMessage, _defaultDownloadingMessage));
    // The total comes from the latest request, since this method is given no size of its own.
    downloadPercentageMessage->SetText("0Mb / " + engine::FormatNumber(_totalSize, "N1") + "Mb");
    downloadProgressBar->SetSizeDelta({0.0f, _downloadBackgroundBar->sizeDelta().y});
    ShowWindow(downloadProgressWindow, false, false);
}

void RemoteContentUI::UpdateDownloadProgress(float progress) {
    downloadPercentageMessage->SetText(PercentageText(_totalSize, progress));
    const engine::Vector2 full = _downloadBackgroundBar->sizeDelta();
    // The bar takes its share of the background's width: at 800 wide and progress 0.25 it becomes
    // 200.
    downloadProgressBar->SetSizeDelta({full.x * progress, full.y});
}

// Hides the window at once, without a closing tween, and leaves it to the callback to tell the
// flow.
void RemoteContentUI::ToBackground() {
    downloadProgressWindow->SetActive(false);
    if (_movedToBackgroundCallback) _movedToBackgroundCallback();
}

void RemoteContentUI::DisplayErrorMessage(engine::ContentFailure failure, std::function<void()> callback, std::function<void()> retry) {
    _closedErrorCallback = std::move(callback);
    // Stored before the buttons are arranged, because OffersRetry reads it.
    _retryCallback = std::move(retry);
    if (downloadErrorMessage) downloadErrorMessage->SetText(ErrorMessageFor(failure));
    // Close alone in the middle, or on the left of the retry.
    if (retryErrorButton) retryErrorButton->gameObject()->SetActive(OffersRetry());
    if (closeErrorButton) {
        auto* place = engine::RectTransform::Ensure(closeErrorButton->gameObject());
        // Set for both cases, as the window is reused: x becomes -220 beside a retry and goes back
        // to 0 without one. The height is kept.
        place->SetAnchoredPosition({OffersRetry() ? -ErrorButtonsOffset : 0.0f, place->anchoredPosition().y});
    }
    ShowWindow(downloadErrorWindow, true, true);
}

void RemoteContentUI::CloseErrorMessage() {
    // Closing rules out a retry from here on. The closing callback stays stored until the tween
    // ends, so OnDestroy can still run it if the tween is cut short.
    _retryCallback = {};
    CloseWindow(downloadErrorWindow, [this] {
        auto closed = std::move(_closedErrorCallback);
        _closedErrorCallback = {};
        if (closed) closed();
    });
}

void RemoteContentUI::RetryDownload() {
    // Taking the callback out makes a second tap find nothing and return.
    auto retry = std::move(_retryCallback);
    _retryCallback = {};
    if (!retry) return;
    // A retried error is not a closed one, so the flow must not also hear that it was closed.
    _closedErrorCallback = {};
    CloseWindow(downloadErrorWindow, std::move(retry));
}

void RemoteContentUI::DisplayGenericLoading() {}

// The request window comes first, and an error is closed only when no progress window is active.
// With progress alone on screen the key does nothing and the listener stays registered.
void RemoteContentUI::HandleBackButton() {
    if (downloadRequestWindow->activeSelf()) {
        Common::MobileKeyboardManager::Instance()->RemoveBackListener(_backListener);
        Cancel();
    } else if (!downloadProgressWindow->activeSelf() && downloadErrorWindow->activeSelf()) {
        Common::MobileKeyboardManager::Instance()->RemoveBackListener(_backListener);
        CloseErrorMessage();
    }
}

// Only visibility changes; stored callbacks are neither called nor dropped.
void RemoteContentUI::Hide() {
    for (auto* window : {genericLoadingWindow, downloadRequestWindow, downloadProgressWindow, downloadErrorWindow})
        if (window) window->SetActive(false);
}

void RemoteContentUI::ToggleInputBlocker(bool on) {
    if (on) {
        InputBlocker::AddBlocker(this);
    } else {
        InputBlocker::RemoveBlocker(this);
    }
    // Remembered so that OnDestroy takes the blocker away if the dialog goes while it is still
    // blocking.
    _blocking = on;
    if (!screenCover) return;
    screenCover->SetActive(on);
    // Stops a fade still under way, so that two tweens do not set the same alpha in opposite
    // directions.
    _maskTweener.Kill();
    if (auto* image = screenCover->GetComponent<engine::ui::Image>()) {
        _maskTweener = tween::ToAlpha([image] { return image->color(); }, [image](engine::Color c) { image->SetColor(c); },
                                      on ? DimmerAlpha : 0.0f, DimmerSeconds)
                           .SetTarget(screenCover);
    }
}

// The generic loading window is left out, so it does not count as a download dialog.
bool RemoteContentUI::IsAnyWindowShown() const {
    for (auto* window : {downloadRequestWindow, downloadProgressWindow, downloadErrorWindow})
        if (window && window->activeSelf()) return true;
    return false;
}

// With fromZero the window grows from nothing; without it the tween starts from the scale the
// window has now. The previous tween is stopped first, even if it belonged to another window.
void RemoteContentUI::ShowWindow(engine::GameObject* window, bool fromZero, bool outQuad) {
    window->SetActive(true);
    if (fromZero) window->transform()->SetLocalScale(engine::Vector3::zero());
    _popupTweenter.Kill();
    auto tweening = tween::Scale(window->transform(), 1.0f, WindowSeconds);
    if (outQuad) tweening.SetEase(tween::Ease::OutQuad);
    _popupTweenter = tweening;
}

// The window disappears at once, so the tween mainly sets the delay: the callback runs at its end,
// 0.3 seconds later.
void RemoteContentUI::CloseWindow(engine::GameObject* window, std::function<void()> closed) {
    window->SetActive(false);
    _popupTweenter.Kill();
    _popupTweenter = tween::Scale(window->transform(), 0.0f, WindowSeconds).SetEase(tween::Ease::InQuad).OnComplete(std::move(closed));
}

void RemoteContentUI::OnDestroy() {
    if (auto* keyboard = Common::MobileKeyboardManager::Existing()) keyboard->RemoveBackListener(_backListener);
    if (downloadRequestWindow) downloadRequestWindow->SetActive(false);
    if (_blocking) InputBlocker::RemoveBlocker(this);
    // Stopped before the callbacks below, so that a closing tween cannot reach a dialog that is
    // gone.
    _popupTweenter.Kill();
    _maskTweener.Kill();
    // Set before any callback runs, so that the manager can tell this closing from the child's and
    // does not go back a scene.
    _destroying = true;
    // The flow that asked still waits: it hears the tapped answer, or a decline; one that shows
    // an error hears it closed (no retry).
    if (_userResponseCallback) DeliverAnswer();
    _retryCallback = {};
    if (auto closed = std::move(_closedErrorCallback)) {
        _closedErrorCallback = {};
        closed();
    }
}

}  // namespace TB::QL::Core::DownloadContents
