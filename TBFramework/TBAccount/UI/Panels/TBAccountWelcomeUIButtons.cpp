/*
 * Runs a welcome UI's default buttons: it shows the group that fits the login type and turns taps
 * and the back key into events. ConfigureButtonsBaseOnLoginType picks the group, which wires its
 * buttons and then reveals the offered providers. Skip has two sources, its button and the back
 * key, and both end in OnBtnSkipClicked once Initialize has wired them. Flags remember what is
 * wired, so repeated set-up does not multiply a tap.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountWelcomeUIButtons.h"

#include <algorithm>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountButton.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace TB::Account::UI {
namespace {

constexpr int EmailLoginType = 1;

bool Offered(const std::vector<std::string>& providers, const char* id) {
    return std::find(providers.begin(), providers.end(), id) != providers.end();
}

void Show(TBAccountButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// The flag belongs to the caller, one per button. A null button returns before the flag is set, so
// one assigned later can still be wired.
void TBAccountUIPanelWelcomeButtonGroup::Wire(TBAccountButton* button, bool& wired, std::function<void()> tapped) {
    if (!button) return;
    button->Initialize();
    if (wired) return;
    wired = true;
    button->AddOnClickListener(std::move(tapped));
}

// Hiding both provider buttons first makes a repeated set-up start afresh: offered Huawei and
// Xiaomi, then only Xiaomi, the Huawei button disappears.
void TBAccountUIPanelWelcomeMobileButtonGroup::SetupButtons() {
    Wire(_loginSignUpButton, _loginWired, [this] { OnBtnLoginSignUpClicked.Invoke(); });
    Show(_huaweiAccountButton, false);
    Show(_xiaomiAccountButton, false);
}

// Only ever shows buttons, so it relies on SetupButtons having hidden them. Ids without a button
// are ignored.
void TBAccountUIPanelWelcomeMobileButtonGroup::EnableThirdPartyButtonForPlatform(const std::vector<std::string>& providers) {
    if (Offered(providers, "Huawei") && _huaweiAccountButton) {
        Show(_huaweiAccountButton, true);
        Wire(_huaweiAccountButton, _huaweiWired, [this] { OnBtnThirdPartyClicked.Invoke("Huawei"); });
    }
    if (Offered(providers, "Xiaomi") && _xiaomiAccountButton) {
        Show(_xiaomiAccountButton, true);
        Wire(_xiaomiAccountButton, _xiaomiWired, [this] { OnBtnThirdPartyClicked.Invoke("Xiaomi"); });
    }
}

void TBAccountUIPanelWelcomeEmailButtonGroup::SetupButtons() {
    Wire(_btnSignUp, _signUpWired, [this] { OnBtnSignUpClicked.Invoke(); });
    Wire(_btnLogin, _loginWired, [this] { OnBtnLoginClicked.Invoke(); });
}

// Inactive objects are searched too, since the group not in use is switched off and must still be
// found when the login type changes.
TBAccountUIPanelWelcomeMobileButtonGroup* TBAccountWelcomeUIButtons::MobileButtonGroup() const {
    return gameObject()->GetComponentInChildren<TBAccountUIPanelWelcomeMobileButtonGroup>(true);
}

TBAccountUIPanelWelcomeEmailButtonGroup* TBAccountWelcomeUIButtons::EmailButtonGroup() const {
    return gameObject()->GetComponentInChildren<TBAccountUIPanelWelcomeEmailButtonGroup>(true);
}

// The back key is wired before the check for a skip button, so it works in a welcome UI that has
// none.
void TBAccountWelcomeUIButtons::Initialize(const engine::Color& skipDefault, const engine::Color& skipPressed) {
    if (!_backWired) {
        _backWired = true;
        OnPanelAndroidBackButtonTapped.Add(engine::Delegate<void()>(this, [this] {
            // Checked at the moment of the tap, so a back key that is in use elsewhere does not
            // also skip.
            if (!TBAccountUIPanel::IsBackKeyTakenElsewhere()) OnBtnSkipClicked.Invoke();
        }));
    }
    if (!_btnSkip) return;
    _btnSkip->Initialize();
    for (auto& effect : _btnSkip->buttonPressedEffects) effect.UpdateColors(skipDefault, skipPressed);
    // Without skipping the parent is not offered the button; the back key still skips, the flow
    // decides what that means.
    auto* account = TBAccount::Instance();
    // With no account or no such manager, skipping counts as allowed.
    const bool nonSkippable = account && account->NonSkippableFlowManager() && account->NonSkippableFlowManager()->IsNonSkippableFlowEnabled();
    _btnSkip->gameObject()->SetActive(!nonSkippable);
    // Returns before the flag is set, so a later call, once skipping is allowed, can still add the
    // tap.
    if (nonSkippable || _skipWired) return;
    _skipWired = true;
    _btnSkip->AddOnClickListener([this] { OnBtnSkipClicked.Invoke(); });
}

// Acts on the key's release, and not while the parents lock is showing.
void TBAccountWelcomeUIButtons::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape) || Base::TBParentsLockManager::IsActiveAndVisible()) return;
    OnPanelAndroidBackButtonTapped.Invoke();
}

void TBAccountWelcomeUIButtons::ConfigureButtonsBaseOnLoginType(int loginType, const std::vector<std::string>& providers) {
    auto* mobile = MobileButtonGroup();
    auto* email = EmailButtonGroup();
    const bool byEmail = loginType == EmailLoginType;
    if (mobile) mobile->gameObject()->SetActive(!byEmail);
    if (email) email->gameObject()->SetActive(byEmail);
    // Any type but 1 selects the mobile group, 0 included. The cast gives both branches a common
    // base pointer.
    TBAccountUIPanelWelcomeButtonGroup* shown = byEmail ? static_cast<TBAccountUIPanelWelcomeButtonGroup*>(email) : mobile;
    if (!shown) return;
    // SetupButtons has to come first: it hides the provider buttons that the next call reveals.
    shown->SetupButtons();
    shown->EnableThirdPartyButtonForPlatform(providers);
}

}  // namespace TB::Account::UI
