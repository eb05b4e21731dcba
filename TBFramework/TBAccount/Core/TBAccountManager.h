#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountAPICallType.h"
#include "TBFramework/TBAccount/API/TBAccountAPIRequest.h"
#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/AccountSystem/TBAccountSystemManager.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "engine/core/Event.h"

namespace TB::Base {
enum class TBBaseRegion;
}

namespace TB::Account::Core {

// The app's account login: the user record (login flag, token, active kid, the profile the
// backend returned with its kid profiles and bound platforms), kept as one JSON text under the
// preference "TBAccountDataKey" with its token sealed there (never in the clear). Every account
// operation goes through the request object; each answer is handled by its call type, the
// record is written after the answers that log a user in or change the profile (after the
// profile is merged in, so no profile is lost), and the news leaves through the events in a
// fixed order: on a login the active kid, fresh user data, then login (or registration) itself,
// then the operation's callback. One pending callback per operation kind: a new request of a
// kind replaces the callback of the last one. Operations before Initialize do nothing at all.
// Main thread only: requests are sent and answered there.
class TBAccountManager {
public:
    static constexpr const char* ClassName = "TBAccountManager";
    static constexpr const char* StorageKey = "TBAccountDataKey";
    // The name the stored token is sealed under.
    static constexpr const char* TokenSealName = "TBAccountDataKey.AuthorizationToken";

    using LoginTypes = Data::TBAccountData::LoginTypes;
    using CodeCallback = std::function<void(int)>;
    using ExistCallback = std::function<void(int, bool)>;
    using AddressCallback = std::function<void(int, std::optional<std::string>)>;
    using UrlCallback = std::function<void(std::optional<std::string>)>;
    using TokenLoginCallback = std::function<void(bool, int)>;

    engine::Event<> OnLoginComplete;
    engine::Event<> OnRegistrationComplete;
    engine::Event<> OnLogOut;
    // true: the first profile since start or since the last logout.
    engine::Event<bool> OnAccountDataRefreshSucceeded;
    engine::Event<int> OnAccountDataRefreshFailed;
    engine::Event<int64_t> OnActiveKidChanged;
    engine::Event<> OnKidProfileDataChanged;
    engine::Event<> OnAccountIsSuspended;

    TBAccountManager();
    ~TBAccountManager();
    TBAccountManager(const TBAccountManager&) = delete;
    TBAccountManager& operator=(const TBAccountManager&) = delete;

    // Once: listens to the request object and restores the stored login.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // Email when the profile has an e-mail, else PhoneNumber when it has a phone number, else None.
    LoginTypes GetAccountType() const;
    // The token of the store the account type uses.
    std::string GetAccountToken();
    bool IsUserLoggedIn();
    // The kid ids in profile order; empty while nobody is logged in.
    std::vector<int64_t> GetAllKidIds();
    const API::TBAccountUserData& AccountUserData() const { return _accountUserData; }
    const API::KidProfileData& CurrentKidProfileData() const { return _currentKidProfileData; }
    bool HasInitialUserData() const { return _hasInitialUserData; }
    bool IsOneClickLoginEligible() const { return _accountSystemManager.IsOneClickLoginEligible(); }
    bool HasOneClickLoginPhoneInfo() const { return _accountSystemManager.HasOneClickLoginPhoneInfo(); }
    bool IsAllowedToFetchOneClickLoginPhoneInfo() const { return _accountSystemManager.IsAllowedToFetchOneClickLoginPhoneInfo(); }
    void SetIsAllowedToFetchOneClickLoginPhoneInfo(bool allowed) {
        _accountSystemManager.SetIsAllowedToFetchOneClickLoginPhoneInfo(allowed);
    }
    void CheckOneClickLoginEligibility(std::function<void()> callback);

    void LoginWithEmail(const std::string& email, const std::string& password, CodeCallback callback);
    void RegisterNewAccountWithEmail(const std::string& email, const std::string& password, bool registerForNewsletter,
                                     CodeCallback callback);
    void ForgotPasswordWithEmail(const std::string& email, CodeCallback callback);
    void SendValidationCode(const std::string& phoneNumber, TBAccountAPIValidationCodeType type, CodeCallback callback);
    void LoginMobileNumber(const std::string& phoneNumber, const std::string& validationCode, CodeCallback callback);
    void LoginOrSignupMobilePhone(const std::string& phoneNumber, const std::string& validationCode,
                                  const std::string& platformName, const std::string& bindingData, CodeCallback callback);
    void LoginOrSignupMobilePhoneWithLoginCode(const std::string& loginCode, const std::string& platformName,
                                               const std::string& bindingData, CodeCallback callback);
    void CheckIfAccountExist(const std::string& phoneNumber, ExistCallback callback);
    void UpdateKidProfile(int64_t kidId, const std::string& name, int32_t age, const std::string& gender, CodeCallback callback);
    void UpdateAccountEmail(const std::string& newEmail, const std::string& password, CodeCallback callback);
    void UpdatePassword(AddressCallback callback);
    void DeleteAccount(const std::string& password, CodeCallback callback);
    void DeleteAccountMobileNumber(const std::string& validationCode, CodeCallback callback);
    void FetchQrCodeWebUrl(const std::string& channel, UrlCallback callback);
    void BindToThirdParty(const std::string& platformName, const std::string& bindingData, const std::string& validationCode,
                          CodeCallback callback);
    void UnbindFromThirdPartyLoginProvider(const std::string& platformName, CodeCallback callback);

    // A token handed over from outside (the web login): given to both stores, then checked by
    // the backend; a refusal clears it again. No initialisation guard.
    void LoginWithToken(const std::string& token, Base::TBBaseRegion region, TokenLoginCallback callback);
    // Only while a user is logged in.
    void RefreshAccountData();
    // Nothing before initialisation.
    void LogOut();
    void ClearLocalAccountUserData();
    // The kid becomes active, the record is written and OnActiveKidChanged raised.
    void SetActiveKid(int64_t kidId);
    // Reads an answer's profile over the record; written at once while a login is held.
    void UpdateUserProfileData(const std::string& answerText);
    void SaveTBAccountData();
    void UpdateLoginStatusAnalyticsProperties();
    // A renewed token from an answer's header: the record in memory takes it; storage follows
    // with the record's next write.
    void SetAuthorizationToken(const std::string& token) { _accountUserData.AuthorizationToken = token; }

    API::TBAccountAPIRequest& Request() { return *_request; }

private:
    void LoadTBAccountData();
    void RaiseOnRequestDone(TBAccountAPICallType callType, const API::TBAccountAPIResponse& response, const std::string& text);
    void HandleOnInitialUserDataReceived(const std::string& text);
    void HandleOnAccountIsSuspended();
    static bool CheckIfAccountIsSuspended(const std::string& text);
    // Stores the callback of the kind and answers whether the manager may send.
    bool Pending(TBAccountAPICallType callType, CodeCallback callback);
    void AnswerCode(TBAccountAPICallType callType, int code);

    API::TBAccountUserData _accountUserData;
    API::KidProfileData _currentKidProfileData;
    bool _hasInitialUserData = false;
    bool _isInitialized = false;
    std::unique_ptr<API::TBAccountAPIRequest> _request;
    Code::AccountSystem::TBAccountSystemManager _accountSystemManager;
    std::map<TBAccountAPICallType, CodeCallback> _codeCallbacks;
    ExistCallback _existCallback;
    AddressCallback _updatePasswordCallback;
    UrlCallback _fetchQrCodeWebUrlCallback;
    TokenLoginCallback _loginWithTokenCallback;
};

}  // namespace TB::Account::Core
