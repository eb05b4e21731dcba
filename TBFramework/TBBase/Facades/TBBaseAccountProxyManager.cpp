/*
 * Forwards account calls to a single proxy object that is looked up at run time, so callers work
 * the same whether or not an account module is present. Initialize finds and starts the proxy and
 * hooks its events; until then, or when none is found, queries give neutral answers and commands
 * do nothing. Apart from the proxy and the initialized flag, these methods keep no account state,
 * so each answer is the proxy's current one. The transfer calls differ from the other commands:
 * without a proxy they still report a failure to their callback.
 */
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"

namespace TB::Base {

TBBaseAccountProxyManager& TBBaseAccountProxyManager::Instance() { return TBBaseSingleton<TBBaseAccountProxyManager>::Instance(); }

void TBBaseAccountProxyManager::Initialize() {
    // A repeated call must stop here: it would otherwise replace the started proxy with a new one
    // and subscribe again.
    if (_isInitialized) return;
    auto implementations = TBBaseReflectionHelper::CreateNamedInstances<ITBBaseAccountProxy>();
    if (!implementations.empty()) {
        // Just the first implementation in the list is used; the order is the reflection helper's.
        _accountProxy = std::move(implementations.front().instance);
        // Subscribed after the proxy's own start, so what it raises meanwhile reaches nobody here.
        _accountProxy->Initialize();
        _accountProxy->OnAccountModuleOnline().Add(engine::Bind(this, &TBBaseAccountProxyManager::HandleOnAccountModuleOnline));
        _accountProxy->OnAccountLandingPageShown().Add(
            engine::Bind(this, &TBBaseAccountProxyManager::HandleOnAccountLandingPageShown));
        _accountProxy->OnInitialUserDataReceived().Add(
            engine::Bind(this, &TBBaseAccountProxyManager::HandleOnInitialUserDataReceived));
        _accountProxy->OnUserDataRefreshRequestComplete().Add(
            engine::Bind(this, &TBBaseAccountProxyManager::HandleOnUserDataRefreshRequestComplete));
        _accountProxy->OnUserLoginStateChanged().Add(
            engine::Bind(this, &TBBaseAccountProxyManager::HandleOnUserLoginStateChanged));
        _accountProxy->OnActiveKidChanged().Add(engine::Bind(this, &TBBaseAccountProxyManager::HandleOnActiveKidChanged));
        // The move above took only the instance out of the entry, so its class name can still be
        // read here.
        TBLogger::Log(ClassName, implementations.front().className);
    }
    // Set even when no implementation was found, so the search is not repeated and the manager
    // stays without a proxy.
    _isInitialized = true;
}

// In these queries false has two meanings: the proxy said no, or there is no proxy. The null test
// must come first, as it keeps the call from reaching a null pointer.
bool TBBaseAccountProxyManager::HasInitialUserData() { return _accountProxy && _accountProxy->HasInitialUserData(); }
bool TBBaseAccountProxyManager::IsAccountEnabled() { return _accountProxy && _accountProxy->IsAccountEnabled(); }
bool TBBaseAccountProxyManager::IsAccountModuleOnline() { return _accountProxy && _accountProxy->IsAccountModuleOnline(); }
bool TBBaseAccountProxyManager::IsUserLoggedIn() { return _accountProxy && _accountProxy->IsUserLoggedIn(); }

// nullopt means that there is no proxy; an empty string would be the proxy's own answer. Callers
// can therefore tell the two cases apart, which the plain bool queries do not allow.
std::optional<std::string> TBBaseAccountProxyManager::GetAccountUserID() {
    if (!_accountProxy) return std::nullopt;
    return _accountProxy->GetAccountUserID();
}

std::optional<std::string> TBBaseAccountProxyManager::GetUserAccountType() {
    if (!_accountProxy) return std::nullopt;
    return _accountProxy->GetUserAccountType();
}

bool TBBaseAccountProxyManager::IsCurrentAccountTypePhoneNumber() {
    return _accountProxy && _accountProxy->IsCurrentAccountTypePhoneNumber();
}
bool TBBaseAccountProxyManager::IsCurrentAccountTypeEmail() {
    return _accountProxy && _accountProxy->IsCurrentAccountTypeEmail();
}
// 0 stands in when there is no proxy, and looks the same as a 0 returned by the proxy itself.
int TBBaseAccountProxyManager::GetUserAccountTypeInt() { return _accountProxy ? _accountProxy->GetUserAccountTypeInt() : 0; }

void TBBaseAccountProxyManager::OpenAccountModule(const std::string& accessPoint, bool showParentsLock,
                                                  bool forceSkipProfile, bool forceSkipWelcomePageChina,
                                                  bool forceSkipWelcomePageGlobal) {
    if (_accountProxy)
        _accountProxy->OpenAccountModule(accessPoint, showParentsLock, forceSkipProfile, forceSkipWelcomePageChina,
                                         forceSkipWelcomePageGlobal);
}

// Without a proxy the callback is dropped uncalled, so a caller must not count on it to end a
// waiting state.
void TBBaseAccountProxyManager::LoginWithToken(const std::string& token, TBBaseRegion region,
                                               std::function<void(bool, int)> loginCallback) {
    if (_accountProxy) _accountProxy->LoginWithToken(token, region, std::move(loginCallback));
}

void TBBaseAccountProxyManager::PlayLoginGuidance(bool isLocalized, int specificLanguage) {
    if (_accountProxy) _accountProxy->PlayLoginGuidance(isLocalized, specificLanguage);
}
void TBBaseAccountProxyManager::LogOutUser() {
    if (_accountProxy) _accountProxy->LogOutUser();
}
// Returns no result; the proxy reports success or failure later through its refresh-complete
// event, which Initialize hooks.
void TBBaseAccountProxyManager::RefreshAccountData() {
    if (_accountProxy) _accountProxy->RefreshAccountData();
}
// An empty string is the answer without a proxy, so test for it before using the token.
std::string TBBaseAccountProxyManager::GetAccountToken() {
    return _accountProxy ? _accountProxy->GetAccountToken() : std::string();
}

bool TBBaseAccountProxyManager::TryGetUserData(std::string& userData) {
    // Cleared before the login check, so that a false return never leaves the caller's earlier
    // text in place.
    userData.clear();
    if (!IsUserLoggedIn()) return false;
    // Needs no null test of its own: IsUserLoggedIn is true only when there is a proxy.
    userData = _accountProxy->GetUserData();
    return true;
}

bool TBBaseAccountProxyManager::IsUserBoundToWeChat(bool& isFollowingOfficialAccount) {
    // Reset first because without a proxy nothing else writes the flag, and the caller may pass an
    // uninitialised variable. The two methods below do the same.
    isFollowingOfficialAccount = false;
    return _accountProxy && _accountProxy->IsUserBoundToWeChat(isFollowingOfficialAccount);
}
bool TBBaseAccountProxyManager::IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) {
    isFollowingWeCorpAccount = false;
    return _accountProxy && _accountProxy->IsUserBoundToWeCorp(isFollowingWeCorpAccount);
}
bool TBBaseAccountProxyManager::IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) {
    isFollowingSCRMWeCorpAccount = false;
    return _accountProxy && _accountProxy->IsUserBoundToSCRMWeCorp(isFollowingSCRMWeCorpAccount);
}

void TBBaseAccountProxyManager::TryOpenWeChatBinding() {
    bool isFollowing = false;
    // The login check comes first and also proves that the proxy exists, since IsUserBoundToWeChat
    // returns false without one as well. The following flag is needed only for the call and is
    // then ignored.
    if (IsUserLoggedIn() && !IsUserBoundToWeChat(isFollowing)) _accountProxy->TryOpenWeChatBinding();
}

// As with LoginWithToken, the callback is not called when there is no proxy.
void TBBaseAccountProxyManager::TryToFetchQrCodeWebUrl(const std::string& channel,
                                                       std::function<void(std::string)> callback) {
    if (_accountProxy) _accountProxy->TryToFetchQrCodeWebUrl(channel, std::move(callback));
}
void TBBaseAccountProxyManager::TryUnbindWeChat() {
    if (_accountProxy) _accountProxy->TryUnbindWeChat();
}

// Asks the language manager and not the proxy, so the answer does not depend on Initialize or on a
// proxy being found.
bool TBBaseAccountProxyManager::IsLanguageSupported() {
    return TBBaseLanguageManager::Instance().IsModuleLanguageSupported("TBAccount");
}

bool TBBaseAccountProxyManager::IsOneClickLoginEligible() {
    return _accountProxy && _accountProxy->IsOneClickLoginEligible();
}

// 0 matches what the proxy itself gives while nobody is logged in, so callers need only one test
// for having no active child.
int64_t TBBaseAccountProxyManager::ActiveKidId() { return _accountProxy ? _accountProxy->ActiveKidId() : 0; }

std::vector<int64_t> TBBaseAccountProxyManager::GetAllKidIDs() {
    return _accountProxy ? _accountProxy->GetAllKidIDs() : std::vector<int64_t>();
}

void TBBaseAccountProxyManager::UploadGameData(int64_t childId, const std::string& data,
                                               ITBBaseAccountProxy::TransferCallback onDone) {
    // This return ends the method, so the moved-from callback is not touched again and the failure
    // below is reported only without a proxy.
    if (_accountProxy) return _accountProxy->UploadGameData(childId, data, std::move(onDone));
    // Runs before the method returns, so the caller must be ready for the answer at once. The test
    // is needed because calling an empty std::function throws.
    if (onDone) onDone(false, std::string());
}

void TBBaseAccountProxyManager::DownloadGameData(int64_t childId, const std::string& data,
                                                 ITBBaseAccountProxy::TransferCallback onDone) {
    if (_accountProxy) return _accountProxy->DownloadGameData(childId, data, std::move(onDone));
    if (onDone) onDone(false, std::string());
}

void TBBaseAccountProxyManager::UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes,
                                           const std::string& fileName, const std::string& extraData,
                                           ITBBaseAccountProxy::TransferCallback onDone) {
    // The same pattern as the game data transfers: either the proxy takes over the callback, or
    // the caller gets false and an empty text immediately.
    if (_accountProxy) return _accountProxy->UploadFile(category, fileBytes, fileName, extraData, std::move(onDone));
    if (onDone) onDone(false, std::string());
}

// Nothing is stored here for later: a configuration added before Initialize has found a proxy is
// lost, so call it afterwards.
void TBBaseAccountProxyManager::AddOpenConfig(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                                              bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) {
    if (_accountProxy)
        _accountProxy->AddOpenConfig(accessPoint, showParentsLock, forceSkipProfile, forceSkipWelcomePageChina,
                                     forceSkipWelcomePageGlobal);
}

// Has the same order requirement: a position set before the proxy exists is not applied later.
void TBBaseAccountProxyManager::SetModuleObjectPosition(const engine::Vector3& position) {
    if (_accountProxy) _accountProxy->SetModuleObjectPosition(position);
}

}  // namespace TB::Base
