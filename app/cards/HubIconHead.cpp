/*
 * Keeps the head icon in step with the account: Start subscribes to login changes and to kid
 * profile changes, and both lead to SetHead, which redraws from the current state rather than from
 * what the event carries. OnDestroy takes the same two subscriptions back.
 */
#include "app/cards/HubIconHead.h"

#include <string>

#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "app/cards/MainHub.h"
#include "app/shell/GameManager.h"
#include "app/shell/UserStateHelper.h"

namespace TB::QL::Cards {
namespace {

// Null when there is no account object; SetHead then draws the logged-out look.
Account::Core::TBAccountManager* Manager() {
    auto* account = Account::TBAccount::Instance();
    return account ? account->UserAccountManager() : nullptr;
}

}  // namespace

void HubIconHead::Start() {
    Base::TBBaseAccountProxyManager::Instance().OnUserLoginStateChanged.Add(engine::Bind(this, &HubIconHead::HandleOnLoginStateChanged));
    if (auto* manager = Manager()) manager->OnKidProfileDataChanged.Add(engine::Bind(this, &HubIconHead::SetHead));
    _subscribed = true;
    SetHead();
}

void HubIconHead::OnDestroy() {
    // Without a Start there is nothing to take back.
    if (!_subscribed) return;
    Base::TBBaseAccountProxyManager::Instance().OnUserLoginStateChanged.Remove(engine::Bind(this, &HubIconHead::HandleOnLoginStateChanged));
    if (auto* manager = Manager()) manager->OnKidProfileDataChanged.Remove(engine::Bind(this, &HubIconHead::SetHead));
}

void HubIconHead::HandleOnLoginStateChanged(bool /*loggedIn*/) { SetHead(); }

void HubIconHead::SetHead() {
    auto* manager = Manager();
    const bool loggedIn = manager && GameManager::UserState().IsUserLoggedIn();
    if (!loggedIn) {
        if (_maleHead) _maleHead->SetActive(true);
        if (_femaleHead) _femaleHead->SetActive(true);
        if (_childNameHolder) _childNameHolder->SetActive(false);
        return;
    }
    // The manager is not null from here on, because loggedIn already includes that test.
    const auto& kid = manager->CurrentKidProfileData();
    // A gender other than Male shows the female head, so exactly one of the two is active for a
    // logged-in user.
    const bool male = kid.gender == Account::API::TBAccountUserGenderType::Male;
    if (_maleHead) _maleHead->SetActive(male);
    if (_femaleHead) _femaleHead->SetActive(!male);
    if (_childNameHolder) _childNameHolder->SetActive(true);
    if (_childName) _childName->SetText(MainHub::LayoutChildName(kid.name));
}

}  // namespace TB::QL::Cards
