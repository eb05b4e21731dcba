#include "TBFramework/TBAccount/TBBaseAccountProxy.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Runtime.h"
#include "engine/text/Json.h"

namespace TB::Account {
namespace {

const TBAccountManager* Session() {
    auto* account = TBAccount::Instance();
    return account ? &account->AccountManager() : nullptr;
}

}  // namespace

TBBaseAccountProxy::~TBBaseAccountProxy() {
    if (_subscribed) {
        if (auto* account = TBAccount::Instance()) {
            account->OnLoginStateChanged.Remove(engine::Bind(this, &TBBaseAccountProxy::HandleLoginStateChanged));
        }
    }
}

void TBBaseAccountProxy::Initialize() {
    auto* account = TBAccount::Instance();
    if (!account || _subscribed) return;
    account->OnLoginStateChanged.Add(engine::Bind(this, &TBBaseAccountProxy::HandleLoginStateChanged));
    _subscribed = true;
}

std::string TBBaseAccountProxy::GetUserAccountType() {
    const auto* session = Session();
    if (!session || !session->IsLoggedIn()) return std::string();
    switch (session->GetAccountType()) {
        case TBAccountData::LoginTypes::Email: return "Email";
        case TBAccountData::LoginTypes::PhoneNumber: return "PhoneNumber";
        case TBAccountData::LoginTypes::None: break;
    }
    return std::string();
}

bool TBBaseAccountProxy::IsCurrentAccountTypePhoneNumber() { return GetUserAccountType() == "PhoneNumber"; }
bool TBBaseAccountProxy::IsCurrentAccountTypeEmail() { return GetUserAccountType() == "Email"; }

int TBBaseAccountProxy::GetUserAccountTypeInt() {
    const auto* session = Session();
    return session && session->IsLoggedIn() ? static_cast<int>(session->GetAccountType()) : 0;
}

bool TBBaseAccountProxy::IsUserLoggedIn() {
    const auto* session = Session();
    return session && session->IsLoggedIn();
}

bool TBBaseAccountProxy::IsAccountEnabled() { return TBAccount::Instance() != nullptr; }
bool TBBaseAccountProxy::IsAccountModuleOnline() { return TBAccount::Instance() != nullptr; }

std::string TBBaseAccountProxy::GetAccountUserID() {
    const auto* session = Session();
    return session && session->IsLoggedIn() ? session->UserData().data.id.value_or("") : std::string();
}

void TBBaseAccountProxy::RefreshAccountData() {
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return;
    runtime->Post([this] { _onUserDataRefreshRequestComplete.Invoke(IsUserLoggedIn()); });
}

void TBBaseAccountProxy::LogOutUser() {
    if (auto* account = TBAccount::Instance()) account->LogOut();
}

std::string TBBaseAccountProxy::GetAccountToken() {
    const auto* session = Session();
    return session ? session->GetAccountToken() : std::string();
}

std::string TBBaseAccountProxy::GetUserData() {
    const auto* session = Session();
    if (!session || !session->IsLoggedIn()) return std::string();
    return "{\"id\":" + engine::Json::Escape(*session->UserData().data.id) + ",\"isSuspended\":" +
           (session->UserData().data.isSuspended ? "true" : "false") + "}";
}

namespace {

// Whether the logged-in account is bound to the platform, and whether it follows it.
bool IsBoundTo(const char* platform, bool& isFollowing) {
    const auto* session = Session();
    const auto* bound = session && session->IsLoggedIn() ? session->FindBindPlatform(platform) : nullptr;
    isFollowing = bound && bound->isFollowing;
    return bound != nullptr;
}

}  // namespace

bool TBBaseAccountProxy::IsUserBoundToWeChat(bool& isFollowingOfficialAccount) {
    return IsBoundTo(TBAccountBindingManager::WeChatSDKKey, isFollowingOfficialAccount);
}
bool TBBaseAccountProxy::IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) { return IsBoundTo("WeCorp", isFollowingWeCorpAccount); }
bool TBBaseAccountProxy::IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) {
    return IsBoundTo("SCRMWeCorp", isFollowingSCRMWeCorpAccount);
}

void TBBaseAccountProxy::TryOpenWeChatBinding() {
    bool following = false;
    if (!IsUserLoggedIn() || IsUserBoundToWeChat(following)) return;
    TBAccountBindingManager::Instance().Bind();
}

void TBBaseAccountProxy::TryUnbindWeChat() {
    bool following = false;
    if (!IsUserLoggedIn() || !IsUserBoundToWeChat(following)) return;
    TBAccountBindingManager::Instance().Unbind();
}

void TBBaseAccountProxy::LoginWithToken(const std::string&, Base::TBBaseRegion, std::function<void(bool, int)> loginCallback) {
    Base::TBLogger::Log(engine::LogType::Warning, ClassName, "Token login is not available in this build.");
    if (loginCallback) loginCallback(false, -1);
}

}  // namespace TB::Account
