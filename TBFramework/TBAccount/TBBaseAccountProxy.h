#pragma once

#include "TBFramework/TBBase/Facades/ITBBaseAccountProxy.h"

namespace TB::Account {

// The account module behind the framework's account facade. It answers for whoever the
// account module has signed in, and "no user" (false, 0, empty) while nobody is or while the
// module does not exist. WeChat binding goes through the binding manager; the account screens
// and the one-click login come with the account flows, until then they do nothing. Main thread only.
class TBBaseAccountProxy : public Base::ITBBaseAccountProxy {
public:
    static constexpr const char* ClassName = "TBBaseAccountProxy";

    ~TBBaseAccountProxy() override;

    engine::Event<>& OnAccountModuleOnline() override { return _onAccountModuleOnline; }
    engine::Event<>& OnAccountLandingPageShown() override { return _onAccountLandingPageShown; }
    engine::Event<>& OnInitialUserDataReceived() override { return _onInitialUserDataReceived; }
    engine::Event<bool>& OnUserLoginStateChanged() override { return _onUserLoginStateChanged; }
    engine::Event<bool>& OnUserDataRefreshRequestComplete() override { return _onUserDataRefreshRequestComplete; }

    bool HasInitialUserData() override { return IsUserLoggedIn(); }
    void Initialize() override;
    std::string GetUserAccountType() override;
    bool IsCurrentAccountTypePhoneNumber() override;
    bool IsCurrentAccountTypeEmail() override;
    int GetUserAccountTypeInt() override;
    bool IsUserLoggedIn() override;
    bool IsAccountEnabled() override;
    bool IsAccountModuleOnline() override;
    std::string GetAccountUserID() override;
    // Answers on a later frame through OnUserDataRefreshRequestComplete: true while signed in.
    void RefreshAccountData() override;
    void OpenAccountModule(const std::string&, bool, bool, bool, bool) override {}
    void PlayLoginGuidance(bool, int) override {}
    void LogOutUser() override;
    std::string GetAccountToken() override;
    std::string GetUserData() override;
    bool IsUserBoundToWeChat(bool& isFollowingOfficialAccount) override;
    bool IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) override;
    bool IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) override;
    // Asks the binding manager to bind WeChat, for a logged-in account not yet bound.
    void TryOpenWeChatBinding() override;
    // Comes with the account flows: until then no address is fetched (the callback is not called).
    void TryToFetchQrCodeWebUrl(const std::string&, std::function<void(std::string)>) override {}
    // Asks the binding manager to unbind WeChat, for a logged-in account bound to it.
    void TryUnbindWeChat() override;
    // Refused (false, -1) until the token login of the account flows exists.
    void LoginWithToken(const std::string& token, Base::TBBaseRegion region, std::function<void(bool, int)> loginCallback) override;
    bool IsOneClickLoginEligible() override { return false; }

private:
    void HandleLoginStateChanged(bool isLoggedIn) { _onUserLoginStateChanged.Invoke(isLoggedIn); }

    engine::Event<> _onAccountModuleOnline;
    engine::Event<> _onAccountLandingPageShown;
    engine::Event<> _onInitialUserDataReceived;
    engine::Event<bool> _onUserLoginStateChanged;
    engine::Event<bool> _onUserDataRefreshRequestComplete;
    bool _subscribed = false;
};

}  // namespace TB::Account
