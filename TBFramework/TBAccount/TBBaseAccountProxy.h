#pragma once

#include "TBFramework/TBBase/Facades/ITBBaseAccountProxy.h"

namespace TB::Account {

// The account module behind the framework's account facade: every answer is read live from the
// account module, and while the module is absent or not initialised every query gives its
// logged-out value and every command does nothing. Its events are raised by the module (and
// later the landing step) through the senders. Main thread only.
class TBBaseAccountProxy : public Base::ITBBaseAccountProxy {
public:
    static constexpr const char* ClassName = "TBBaseAccountProxy";

    // The first proxy that was initialised; null before.
    static TBBaseAccountProxy* Instance();

    ~TBBaseAccountProxy() override;

    engine::Event<>& OnAccountModuleOnline() override { return _onAccountModuleOnline; }
    engine::Event<>& OnAccountLandingPageShown() override { return _onAccountLandingPageShown; }
    engine::Event<>& OnInitialUserDataReceived() override { return _onInitialUserDataReceived; }
    engine::Event<bool>& OnUserLoginStateChanged() override { return _onUserLoginStateChanged; }
    engine::Event<bool>& OnUserDataRefreshRequestComplete() override { return _onUserDataRefreshRequestComplete; }

    bool HasInitialUserData() override;
    void Initialize() override;
    std::string GetUserAccountType() override;
    bool IsCurrentAccountTypePhoneNumber() override;
    bool IsCurrentAccountTypeEmail() override;
    int GetUserAccountTypeInt() override;
    bool IsUserLoggedIn() override;
    bool IsAccountEnabled() override;
    bool IsAccountModuleOnline() override;
    std::string GetAccountUserID() override;
    // Logged in: the user record is refreshed; the result arrives as OnUserDataRefreshRequestComplete.
    void RefreshAccountData() override;
    // The module's opening for the access point, without the micro pages.
    void OpenAccountModule(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                           bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) override;
    void PlayLoginGuidance(bool, int) override {}
    void LogOutUser() override;
    std::string GetAccountToken() override;
    std::string GetUserData() override;
    bool IsUserBoundToWeChat(bool& isFollowingOfficialAccount) override;
    bool IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) override;
    bool IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) override;
    // Asks the binding manager to bind WeChat, for a logged-in account not yet bound.
    void TryOpenWeChatBinding() override;
    void TryToFetchQrCodeWebUrl(const std::string& channel, std::function<void(std::string)> callback) override;
    // Asks the binding manager to unbind WeChat, for a logged-in account bound to it.
    void TryUnbindWeChat() override;
    // With a login type configured and nobody logged in: the account manager's token login;
    // otherwise (false, -1) at once.
    void LoginWithToken(const std::string& token, Base::TBBaseRegion region, std::function<void(bool, int)> loginCallback) override;
    bool IsOneClickLoginEligible() override;
    engine::Event<int64_t>& OnActiveKidChanged() override { return _onActiveKidChanged; }
    int64_t ActiveKidId() override;
    std::vector<int64_t> GetAllKidIDs() override;
    // Through the module's game-data manager; while the module is not ready, (false, "") at once.
    void UploadGameData(int64_t childId, const std::string& data, TransferCallback onDone) override;
    void DownloadGameData(int64_t childId, const std::string& data, TransferCallback onDone) override;
    void UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                    const std::string& extraData, TransferCallback onDone) override;
    // These two configure the module whenever it exists, initialised or not.
    void AddOpenConfig(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                       bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) override;
    void SetModuleObjectPosition(const engine::Vector3& position) override;

    void SendOnAccountModuleOnlineEvent() { _onAccountModuleOnline.Invoke(); }
    void SendOnAccountLandingPageShownEvent() { _onAccountLandingPageShown.Invoke(); }
    void SendOnUserDataRefreshRequestComplete(bool success) { _onUserDataRefreshRequestComplete.Invoke(success); }
    void SendOnInitialUserDataReceived() { _onInitialUserDataReceived.Invoke(); }
    // Sends IsUserLoggedIn as it is now.
    void SendOnUserLoginStateChanged() { _onUserLoginStateChanged.Invoke(IsUserLoggedIn()); }
    void SendOnActiveKidChanged(int64_t kidId) { _onActiveKidChanged.Invoke(kidId); }

private:
    engine::Event<> _onAccountModuleOnline;
    engine::Event<> _onAccountLandingPageShown;
    engine::Event<> _onInitialUserDataReceived;
    engine::Event<bool> _onUserLoginStateChanged;
    engine::Event<bool> _onUserDataRefreshRequestComplete;
    engine::Event<int64_t> _onActiveKidChanged;
};

}  // namespace TB::Account
