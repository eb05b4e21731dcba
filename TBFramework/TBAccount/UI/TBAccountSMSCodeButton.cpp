/*
 * Drives the two SMS-code buttons, which lock themselves after a request and show the seconds
 * left. Both poll a TBAccountRetryCountdown from LateUpdate and turn the step it returns into
 * label text and interactable state. The public methods refresh first, so their answer does not
 * depend on whether LateUpdate has already run in this frame. The authentication button also
 * reports its state through an event.
 */
#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "engine/core/GameObject.h"

namespace TB::Account::UI {

namespace {

using Core::TBAccountMessages;

// Replaces each [Time] in the template: "after [Time] s" with 59 gives "after 59 s". A text
// without the key comes back unchanged.
std::string WithSeconds(const std::string& text, int seconds) {
    std::string out = text;
    const std::string key = TBAccountSMSCodeButton::TimeKey;
    for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at)) {
        out.replace(at, key.size(), std::to_string(seconds));
        at += std::to_string(seconds).size();
    }
    return out;
}

}  // namespace

void TBAccountSMSCodeButton::Initialize() {
    TBAccountButton::Initialize();
    sendCodeText = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::RequestNewCode);
    remainingTimeForSMSText = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::TryAgainAfter);
}

void TBAccountSMSCodeButton::StartRetryCountdown() {
    Refresh();
    // The label is not touched here; the next Refresh finds the seconds left changed and writes
    // it.
    _countdown.Start(CountdownTime);
    ToggleInteractable(false);
}

void TBAccountSMSCodeButton::Refresh() {
    // Idle and Unchanged fall to the default, so the label is rewritten only when the whole second
    // changes.
    switch (_countdown.Refresh()) {
        case TBAccountRetryCountdown::Step::Ended:
            if (buttonText) buttonText->SetText(sendCodeText);
            ToggleInteractable(true);
            break;
        case TBAccountRetryCountdown::Step::Changed:
            ToggleInteractable(false);
            if (buttonText) buttonText->SetText(WithSeconds(remainingTimeForSMSText, _countdown.remainingTime));
            break;
        default: break;
    }
}

// Not const, because asking can end the count-down and so unlock the button.
bool TBAccountSMSCodeButton::IsCountingDown() {
    Refresh();
    return _countdown.isCountingDown;
}

void TBAccountSMSCodeButton::TryToggleInteractable(bool interactable) {
    // Ends a count-down whose time is up, so it no longer blocks the request. That may enable the
    // button for a moment, but the next line then applies the caller's value.
    Refresh();
    ToggleInteractable(interactable && !_countdown.isCountingDown);
}

void TBAccountSMSCodeButton::LateUpdate() { Refresh(); }

void TBAccountAuthenticationSMSCodeButton::Initialize() {
    _buttonText = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    _requestCodeText = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::RequestCode);
    _requestNewCodeText = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::RequestNewCode);
    _remainingTimeForSMSText = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::TryAgainAfter);
    if (_buttonText) _buttonText->SetText(_requestCodeText);
}

void TBAccountAuthenticationSMSCodeButton::StartRetryCountdownWithCountdownTime(int seconds) {
    Refresh();
    _countdown.Start(seconds);
    SetInteractable(false);
    OnInteractableChanged.Invoke(false);
}

void TBAccountAuthenticationSMSCodeButton::Refresh() {
    const auto step = _countdown.Refresh();
    // An idle button raises no event; while counting, even an unchanged second reaches the Invoke
    // at the end, so listeners hear about every refresh.
    if (step == TBAccountRetryCountdown::Step::Idle) return;
    if (step == TBAccountRetryCountdown::Step::Ended) {
        if (_buttonText) _buttonText->SetText(_requestNewCodeText);
        SetInteractable(true);
    } else if (step == TBAccountRetryCountdown::Step::Changed) {
        SetInteractable(false);
        if (_buttonText) _buttonText->SetText(WithSeconds(_remainingTimeForSMSText, _countdown.remainingTime));
    }
    OnInteractableChanged.Invoke(interactable());
}

bool TBAccountAuthenticationSMSCodeButton::IsCountingDown() {
    Refresh();
    return _countdown.isCountingDown;
}

void TBAccountAuthenticationSMSCodeButton::TryToggleInteractable(bool value) {
    Refresh();
    // Asking for true during a count-down still gives false, and listeners receive that resulting
    // value rather than the one asked for.
    const bool usable = value && !_countdown.isCountingDown;
    SetInteractable(usable);
    OnInteractableChanged.Invoke(usable);
}

void TBAccountAuthenticationSMSCodeButton::LateUpdate() { Refresh(); }

}  // namespace TB::Account::UI
