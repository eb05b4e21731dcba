/*
 * Answers the framework's account questions by asking the account module on each call, keeping no
 * copy of login or user data. Most calls go through Ready, which gives null until the module is
 * initialised; those needing the service's user record go through ServiceLogin, which also wants a
 * login held by the account manager. AddOpenConfig and SetModuleObjectPosition skip Ready, so they
 * also work before initialisation. Events travel the other way, through the senders, to whoever
 * subscribed on the facade.
 */
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"

#include "TBFramework/TBAccount/API/TBAccountBoundPlatform.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/StaticState.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace TB::Account {
namespace {

// Returns a reference to the pointer so that callers can read and replace it. The slot does not
// own the proxy.
TBBaseAccountProxy*& InstanceSlot() {
    static TBBaseAccountProxy* instance = nullptr;
    static const engine::StaticStateReset reset("TB::Account::TBBaseAccountProxy::Instance", [] { instance = nullptr; });
    return instance;
}

// The module when it is ready to answer.
TBAccount* Ready() { return TBAccount::IsInitialized() ? TBAccount::Instance() : nullptr; }

// The account service's login, when it holds one.
Core::TBAccountManager* ServiceLogin() {
    // Stricter than Ready: null too when the manager is missing or reports nobody logged in.
    auto* account = Ready();
    auto* manager = account ? account->UserAccountManager() : nullptr;
    return manager && manager->IsUserLoggedIn() ? manager : nullptr;
}

// The "wechat" entry of the service's user record; none without one.
const API::BoundPlatformData* WeChatEntry(Core::TBAccountManager& manager) {
    // Gives the first match, as a pointer into the manager's own record; use it at once and do not
    // keep it across a refresh.
    for (const auto& bound : manager.AccountUserData().data.boundPlatformDatas)
        if (engine::Utf::EqualsIgnoreCaseAscii(bound.platformName, Core::TBAccountBoundPlatform::WeChat)) return &bound;
    return nullptr;
}

// The service's "wechat" entry with the flag the member names.
bool BoundTo(bool API::BoundPlatformData::*flag, bool& isFollowing) {
    auto* manager = ServiceLogin();
    const auto* entry = manager ? WeChatEntry(*manager) : nullptr;
    // Written on every path, so the caller's variable never keeps an old value. An entry whose
    // flag is off gives true with isFollowing false; no entry gives false for both.
    isFollowing = entry && entry->*flag;
    return entry != nullptr;
}

}  // namespace

TBBaseAccountProxy* TBBaseAccountProxy::Instance() { return InstanceSlot(); }

TBBaseAccountProxy::~TBBaseAccountProxy() {
    // Clears the slot for the registered proxy alone; destroying another one leaves the first in
    // place.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void TBBaseAccountProxy::Initialize() {
    // The first proxy keeps the slot. Once it is destroyed, another must call Initialize to take
    // its place.
    if (!InstanceSlot()) InstanceSlot() = this;
}

bool TBBaseAccountProxy::HasInitialUserData() {
    auto* account = Ready();
    return account && account->HasInitialUserData();
}

std::string TBBaseAccountProxy::GetUserAccountType() {
    auto* account = Ready();
    // A module that is not ready is treated as type None and so gives the text "None".
    switch (account ? account->GetAccountType() : TBAccountData::LoginTypes::None) {
        case TBAccountData::LoginTypes::Email: return "Email";
        case TBAccountData::LoginTypes::PhoneNumber: return "PhoneNumber";
        case TBAccountData::LoginTypes::None: break;
    }
    return "None";
}

bool TBBaseAccountProxy::IsCurrentAccountTypePhoneNumber() {
    // Needs a login as well as the type, so a phone type with nobody logged in gives false.
    return IsUserLoggedIn() && engine::Utf::EqualsIgnoreCaseAscii(GetUserAccountType(), "PhoneNumber");
}
bool TBBaseAccountProxy::IsCurrentAccountTypeEmail() { return IsUserLoggedIn() && engine::Utf::EqualsIgnoreCaseAscii(GetUserAccountType(), "Email"); }

int TBBaseAccountProxy::GetUserAccountTypeInt() {
    auto* account = Ready();
    // The enum's number: 1 for Email, 2 for PhoneNumber, and 0 both for None and for a module that
    // is not ready.
    return account ? static_cast<int>(account->GetAccountType()) : 0;
}

bool TBBaseAccountProxy::IsUserLoggedIn() {
    auto* account = Ready();
    return account && account->IsUserLoggedIn();
}

bool TBBaseAccountProxy::IsAccountEnabled() {
    auto* account = Ready();
    // Looks at the flow type and not at the login, so it can be true while nobody is logged in;
    // LoginWithToken depends on that.
    return account && account->DataManager()->AccountFlowType() != Core::Data::TBAccountData::LoginTypes::None;
}

bool TBBaseAccountProxy::IsAccountModuleOnline() {
    auto* account = Ready();
    // The flow manager may still be absent on an initialised module, which counts as offline.
    return account && account->FlowManager() && account->FlowManager()->IsOnline();
}

// IsUserLoggedIn is true only when Ready gave a module, so the second Ready call can be used
// without a null check. LogOutUser and GetAccountToken rest on the same rule.
std::string TBBaseAccountProxy::GetAccountUserID() { return IsUserLoggedIn() ? Ready()->GetAccountUserId() : std::string(); }

void TBBaseAccountProxy::RefreshAccountData() {
    if (!IsUserLoggedIn()) return;
    // Two logins are checked: the module's above and the account manager's here. Without the
    // second there is no record to refresh and the call does nothing.
    if (auto* manager = ServiceLogin()) manager->RefreshAccountData();
}

void TBBaseAccountProxy::OpenAccountModule(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                                           bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) {
    if (auto* account = Ready())
        account->OpenAccountModule(accessPoint, showParentsLock, forceSkipProfile, forceSkipWelcomePageChina,
                                   forceSkipWelcomePageGlobal, false, false);
}

void TBBaseAccountProxy::LogOutUser() {
    if (IsUserLoggedIn()) Ready()->LogOut();
}

std::string TBBaseAccountProxy::GetAccountToken() { return IsUserLoggedIn() ? Ready()->GetAccountToken() : std::string(); }

std::string TBBaseAccountProxy::GetUserData() {
    if (!IsUserLoggedIn()) return std::string();
    auto* manager = ServiceLogin();
    // The service's user record as JSON. A login the account manager does not hold gives an empty
    // string, so callers must expect one even while logged in.
    return manager ? engine::Json::ToJson(manager->AccountUserData().data) : std::string();
}

bool TBBaseAccountProxy::IsUserBoundToWeChat(bool& isFollowingOfficialAccount) {
    // All three binding queries look for the same "wechat" entry and differ in the follow flag
    // they read, so for one record they return the same result.
    const bool bound = BoundTo(&API::BoundPlatformData::isFollowingOfficialAccount, isFollowingOfficialAccount);
    Base::TBLogger::Log(ClassName, std::string("IsUserBoundToWeChat:") + (bound ? "True" : "False"));
    return bound;
}

bool TBBaseAccountProxy::IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) {
    return BoundTo(&API::BoundPlatformData::isFollowingWeCorpAccount, isFollowingWeCorpAccount);
}

bool TBBaseAccountProxy::IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) {
    return BoundTo(&API::BoundPlatformData::isFollowingScrmWeCorpAccount, isFollowingSCRMWeCorpAccount);
}

void TBBaseAccountProxy::TryOpenWeChatBinding() {
    bool following = false;
    // The follow flag is needed for the call but not used; only the bound result decides.
    if (!IsUserLoggedIn() || IsUserBoundToWeChat(following)) return;
    TBAccountBindingManager::Instance().Bind();
}

void TBBaseAccountProxy::TryUnbindWeChat() {
    bool following = false;
    // The reverse of the binding test: without an existing "wechat" entry there is nothing to
    // unbind.
    if (!IsUserLoggedIn() || !IsUserBoundToWeChat(following)) return;
    TBAccountBindingManager::Instance().Unbind();
}

void TBBaseAccountProxy::TryToFetchQrCodeWebUrl(const std::string& channel, std::function<void(std::string)> callback) {
    auto* manager = ServiceLogin();
    // The callback is not called on this path, nor when the fetch yields no URL, so a caller must
    // not wait on it to finish.
    if (!manager) return;
    // The callback is moved into the lambda because the answer may come after this method has
    // returned.
    manager->FetchQrCodeWebUrl(channel, [callback = std::move(callback)](std::optional<std::string> url) {
        if (callback && url) callback(*url);
    });
}

void TBBaseAccountProxy::LoginWithToken(const std::string& token, Base::TBBaseRegion region, std::function<void(bool, int)> loginCallback) {
    // Refused when no login type is configured or someone is already logged in; the callback then
    // gets (false, -1) before this method returns.
    if (!IsAccountEnabled() || IsUserLoggedIn()) {
        if (loginCallback) loginCallback(false, -1);
        return;
    }
    // Ready cannot be null here, since IsAccountEnabled has just needed it.
    Ready()->UserAccountManager()->LoginWithToken(token, region, std::move(loginCallback));
}

bool TBBaseAccountProxy::IsOneClickLoginEligible() {
    auto* account = Ready();
    return account && account->UserAccountManager()->IsOneClickLoginEligible();
}

int64_t TBBaseAccountProxy::ActiveKidId() {
    auto* account = Ready();
    // 0 stands for a module that is not ready, so do not treat it as a child's id.
    return account ? account->ActiveKidId() : 0;
}

std::vector<int64_t> TBBaseAccountProxy::GetAllKidIDs() {
    auto* account = Ready();
    return account ? account->GetAllKidIDs() : std::vector<int64_t>();
}

void TBBaseAccountProxy::UploadGameData(int64_t childId, const std::string& data, TransferCallback onDone) {
    // Returning the void call ends the method here, so the failure answer below is reached only
    // without a ready module, when onDone has not been moved from. The download and file upload
    // follow the same pattern.
    if (auto* account = Ready()) return account->UploadGameData(childId, data, std::move(onDone));
    if (onDone) onDone(false, std::string());
}

void TBBaseAccountProxy::DownloadGameData(int64_t childId, const std::string& data, TransferCallback onDone) {
    // Once handed over, onDone belongs to the module, and this method does not call it again.
    if (auto* account = Ready()) return account->DownloadGameData(childId, data, std::move(onDone));
    if (onDone) onDone(false, std::string());
}

void TBBaseAccountProxy::UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes,
                                    const std::string& fileName, const std::string& extraData, TransferCallback onDone) {
    if (auto* account = Ready()) return account->UploadFile(category, fileBytes, fileName, extraData, std::move(onDone));
    // Reports failure with empty text before returning, so the caller hears back even with no
    // module to do the upload.
    if (onDone) onDone(false, std::string());
}

void TBBaseAccountProxy::AddOpenConfig(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                                       bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) {
    // Uses Instance instead of Ready so that an access point can be configured before the module
    // initialises. The designated initialisers must stay in the order the struct declares its
    // members, or C++20 rejects them.
    if (auto* account = TBAccount::Instance())
        account->AddOpenConfig(accessPoint, TBAccountOpenConfig{.ShowParentsLock = showParentsLock,
                                                                .ForceSkipProfile = forceSkipProfile,
                                                                .ForceSkipWelcomePageChina = forceSkipWelcomePageChina,
                                                                .ForceSkipWelcomePageGlobal = forceSkipWelcomePageGlobal});
}

void TBBaseAccountProxy::SetModuleObjectPosition(const engine::Vector3& position) {
    // Moves the module's scene object; without a module the position is dropped and not remembered
    // for later.
    if (auto* account = TBAccount::Instance()) account->gameObject()->transform()->SetPosition(position);
}

}  // namespace TB::Account
