#pragma once

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountButton.h"
#include "TBFramework/TBAccount/UI/TBAccountRetryCountdown.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

// An account button that asks for an SMS code: after a request it stays unusable for 60 seconds
// of unscaled time, its label counting the seconds down ("Try again after [Time] seconds"), then
// offers "Request new code". The label keeps its template text until the first count-down ends.
class TBAccountSMSCodeButton : public TBAccountButton {
public:
    static constexpr const char* TimeKey = "[Time]";
    static constexpr int CountdownTime = 60;

    engine::Ref<engine::ui::Text> buttonText;

    void Initialize() override;
    void StartRetryCountdown();
    bool IsCountingDown();
    // Interactable as asked, never while counting down.
    void TryToggleInteractable(bool interactable);

protected:
    void LateUpdate() override;

private:
    void Refresh();

    std::string sendCodeText;
    std::string remainingTimeForSMSText;
    TBAccountRetryCountdown _countdown;
};

// The framework's SMS-code button of the mobile sign-in panels: an engine button that starts with
// "Request code", counts a retry down (60 seconds unless told otherwise) with the label showing
// the seconds left, then offers "Request new code". Each refresh during a count-down reports the
// button's interactable state through OnInteractableChanged. Main thread only.
class TBAccountAuthenticationSMSCodeButton : public engine::ui::Button {
public:
    static constexpr const char* TimeKey = "[Time]";
    static constexpr int DefaultCountdownTime = 60;

    engine::Event<bool> OnInteractableChanged;

    // Finds its label and shows "Request code".
    void Initialize();
    void StartRetryCountdown() { StartRetryCountdownWithCountdownTime(DefaultCountdownTime); }
    void StartRetryCountdownWithCountdownTime(int seconds);
    bool IsCountingDown();
    void TryToggleInteractable(bool interactable);
    const engine::ui::Text* Label() const { return _buttonText.get(); }

protected:
    void LateUpdate() override;

private:
    void Refresh();

    engine::Ref<engine::ui::Text> _buttonText;
    std::string _requestCodeText;
    std::string _remainingTimeForSMSText;
    std::string _requestNewCodeText;
    TBAccountRetryCountdown _countdown;
};

}  // namespace TB::Account::UI
