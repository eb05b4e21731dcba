#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace TB::Base {

// What the account module offers the rest of the system, implemented by the module's own
// proxy; everyone else reaches it through TBBaseAccountProxyManager. Main thread only.
class ITBBaseAccountProxy {
public:
    // (success, answer text); always called, on the main thread.
    using TransferCallback = std::function<void(bool, std::string)>;

    virtual ~ITBBaseAccountProxy() = default;

    virtual engine::Event<>& OnAccountModuleOnline() = 0;
    virtual engine::Event<>& OnAccountLandingPageShown() = 0;
    virtual engine::Event<>& OnInitialUserDataReceived() = 0;
    virtual engine::Event<bool>& OnUserLoginStateChanged() = 0;  // isLoggedIn
    virtual engine::Event<bool>& OnUserDataRefreshRequestComplete() = 0;  // success

    virtual bool HasInitialUserData() = 0;
    virtual void Initialize() = 0;
    virtual std::string GetUserAccountType() = 0;
    virtual bool IsCurrentAccountTypePhoneNumber() = 0;
    virtual bool IsCurrentAccountTypeEmail() = 0;
    virtual int GetUserAccountTypeInt() = 0;
    virtual bool IsUserLoggedIn() = 0;
    virtual bool IsAccountEnabled() = 0;
    virtual bool IsAccountModuleOnline() = 0;
    virtual std::string GetAccountUserID() = 0;
    virtual void RefreshAccountData() = 0;
    virtual void OpenAccountModule(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                                   bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) = 0;
    // specificLanguage is a number whose meaning the account module defines.
    virtual void PlayLoginGuidance(bool isLocalized, int specificLanguage) = 0;
    virtual void LogOutUser() = 0;
    virtual std::string GetAccountToken() = 0;
    // The user record as JSON text.
    virtual std::string GetUserData() = 0;
    virtual bool IsUserBoundToWeChat(bool& isFollowingOfficialAccount) = 0;
    virtual bool IsUserBoundToWeCorp(bool& isFollowingWeCorpAccount) = 0;
    virtual bool IsUserBoundToSCRMWeCorp(bool& isFollowingSCRMWeCorpAccount) = 0;
    virtual void TryOpenWeChatBinding() = 0;
    // The callback later receives an address.
    virtual void TryToFetchQrCodeWebUrl(const std::string& channel, std::function<void(std::string)> callback) = 0;
    virtual void TryUnbindWeChat() = 0;
    // loginCallback(success, code)
    virtual void LoginWithToken(const std::string& token, TBBaseRegion region,
                                std::function<void(bool, int)> loginCallback) = 0;
    // The device can use the carrier one-click login.
    virtual bool IsOneClickLoginEligible() = 0;

    // The app's side of the account: the logged-in account's children and the active one, and the
    // transfer of their game data.
    virtual engine::Event<int64_t>& OnActiveKidChanged() = 0;  // kid id
    // 0 while nobody is logged in.
    virtual int64_t ActiveKidId() = 0;
    // In profile order; empty while nobody is logged in.
    virtual std::vector<int64_t> GetAllKidIDs() = 0;
    virtual void UploadGameData(int64_t childId, const std::string& data, TransferCallback onDone) = 0;
    virtual void DownloadGameData(int64_t childId, const std::string& data, TransferCallback onDone) = 0;
    virtual void UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                            const std::string& extraData, TransferCallback onDone) = 0;
    // How the account screens open for an access point, whatever its callers pass.
    virtual void AddOpenConfig(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                               bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal) = 0;
    // Where the module's scene object stands (its screens draw through a camera of their own).
    virtual void SetModuleObjectPosition(const engine::Vector3& position) = 0;
};

}  // namespace TB::Base
