/*
 * Keeps a label and a badge in step with the login state. Initialize subscribes to the account's
 * events and shows the current state, and each event then redraws through ShowLoggedIn.
 */
#include "TBFramework/TBAccount/UI/TBAccountMyCenterButton.h"

#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "engine/core/GameObject.h"

namespace TB::Account::UI {

void TBAccountMyCenterButton::Initialize() {
    auto* account = TBAccount::Instance();
    // The flag lets Initialize run again without doubling the handlers. If the account does not
    // exist yet it stays false, so a later call can still subscribe.
    if (account && !_subscribed) {
        _subscribed = true;
        account->OnAccountLogIn.Add(engine::Delegate<void()>(this, [this] { ShowLoggedIn(true); }));
        account->OnAccountRegistered.Add(engine::Delegate<void()>(this, [this] { ShowLoggedIn(true); }));
        account->OnAccountLogOut.Add(engine::Delegate<void()>(this, [this] { ShowLoggedIn(false); }));
    }
    // A missing account counts as logged out, so the sign-up text and the badge appear.
    ShowLoggedIn(account && account->IsUserLoggedIn());
}

void TBAccountMyCenterButton::ShowLoggedIn(bool loggedIn) {
    using Core::TBAccountMessages;
    if (_buttonText)
        _buttonText->SetText(TBAccountMessages::GetLocalizedMessage(loggedIn ? TBAccountMessages::Account : TBAccountMessages::SignUpLogIn));
    if (_exclamation) _exclamation->SetActive(!loggedIn);
}

void TBAccountMyCenterButton::OnDestroy() {
    // The handlers are this object's: the events drop them once it is gone.
    if (auto* account = TBAccount::Instance(); account && _subscribed) {
        account->OnAccountLogIn.RemoveDestroyedTargets();
        account->OnAccountRegistered.RemoveDestroyedTargets();
        account->OnAccountLogOut.RemoveDestroyedTargets();
    }
}

}  // namespace TB::Account::UI
