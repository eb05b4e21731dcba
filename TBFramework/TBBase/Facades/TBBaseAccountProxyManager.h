#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Facades/ITBBaseAccountProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade through which the framework and the app ask about the user and the login state,
// open the account screens and follow the account events. A build may leave the account
// module out: then every query answers neutrally (false, 0, empty or none), every command does
// nothing (callbacks are not called) and the events never fire. Main thread only.
class TBBaseAccountProxyManager {
public:
    static constexpr const char* ClassName = "TBBaseAccountProxyManager";

    // Each re-raises the account module's event of the same name.
    engine::Event<> OnAccountModuleOnline;
    engine::Event<> OnAccountLandingPageShown;
    engine::Event<> OnInitialUserDataReceived;
    engine::Event<bool> OnUserLoginStateChanged;
    engine::Event<bool> OnUserDataRefreshRequestComplete;
    engine::Event<int64_t> OnActiveKidChanged;

    // Made on first use.
    static TBBaseAccountProxyManager& Instance();

    // Once: takes the first implementation the registry lists; later calls do nothing.
    void Initialize();
    bool HasProxy() const { return _accountProxy != nullptr; }

    bool HasInitialUserData();
    bool IsAccountEnabled();
    bool IsAccountModuleOnline();
    bool IsUserLoggedIn();
    // None without an account module.
    std::optional<std::string> GetAccountUserID();
    std::optional<std::string> GetUserAccountType();
    bool IsCurrentAccountTypePhoneNumber();
    bool IsCurrentAccountTypeEmail();
    int GetUserAccountTypeInt();
    void OpenAccountModule(const std::string& accessPoint, bool showParentsLock = false, bool forceSkipProfile = false,
                           bool forceSkipWelcomePageChina = false, bool forceSkipWelcomePageGlobal = false);
    void LoginWithToken(const std::string& token, TBBaseRegion region, std::function<void(bool, int)> loginCallback);
    void PlayLoginGuidance(bool isLocalized, int specificLanguage);
    void LogOutUser();
    void RefreshAccountData();
    // Empty without an account module.
    std::string GetAccountToken();
    // False with an empty text unless a user is logged in.
    bool TryGetUserData(std::string& userData);
    bool IsUserBoundToWeChat(bool& isFollowingOfficialAccount);
    bool IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount);
    bool IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount);
    // Only for a logged-in user not yet bound to WeChat.
    void TryOpenWeChatBinding();
    void TryToFetchQrCodeWebUrl(const std::string& channel, std::function<void(std::string)> callback);
    void TryUnbindWeChat();
    // Whether the account module's texts exist in the app language; needs no account module.
    bool IsLanguageSupported();
    bool IsOneClickLoginEligible();

    // 0 and empty without an account module or while nobody is logged in.
    int64_t ActiveKidId();
    std::vector<int64_t> GetAllKidIDs();
    // Without an account module the transfer fails at once: (false, "").
    void UploadGameData(int64_t childId, const std::string& data, ITBBaseAccountProxy::TransferCallback onDone);
    void DownloadGameData(int64_t childId, const std::string& data, ITBBaseAccountProxy::TransferCallback onDone);
    void UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                    const std::string& extraData, ITBBaseAccountProxy::TransferCallback onDone);
    void AddOpenConfig(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                       bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal);
    void SetModuleObjectPosition(const engine::Vector3& position);

private:
    void HandleOnAccountModuleOnline() { OnAccountModuleOnline.Invoke(); }
    void HandleOnAccountLandingPageShown() { OnAccountLandingPageShown.Invoke(); }
    void HandleOnInitialUserDataReceived() { OnInitialUserDataReceived.Invoke(); }
    void HandleOnUserDataRefreshRequestComplete(bool success) { OnUserDataRefreshRequestComplete.Invoke(success); }
    void HandleOnUserLoginStateChanged(bool isLoggedIn) { OnUserLoginStateChanged.Invoke(isLoggedIn); }
    void HandleOnActiveKidChanged(int64_t kidId) { OnActiveKidChanged.Invoke(kidId); }

    std::unique_ptr<ITBBaseAccountProxy> _accountProxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base
