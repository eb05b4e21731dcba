#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/AccountSystem/TobrikAccountSystem.h"
#include "TBFramework/TBAccount/Core/AccountSystem/UDCAccountSystem.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"

namespace TB::Account::Code::AccountSystem {

// Which store holds an account's token and login state: the phone-login SDK's for phone-number
// accounts while the SDK is in use on a device, the module's own record otherwise. Tokens are
// written to and cleared from both. Main thread only.
class TBAccountSystemManager {
public:
    explicit TBAccountSystemManager(API::TBAccountUserData& record) : _tobrik(record) {}

    static bool IsAllowedForUDC(Account::Core::Data::TBAccountData::LoginTypes loginType);
    IAccountSystem& GetAccountSystem(Account::Core::Data::TBAccountData::LoginTypes loginType);
    bool IsUserLoggedIn(Account::Core::Data::TBAccountData::LoginTypes loginType) {
        return GetAccountSystem(loginType).IsUserLoggedIn();
    }
    std::string GetAccountToken(Account::Core::Data::TBAccountData::LoginTypes loginType) {
        return GetAccountSystem(loginType).GetAccountToken();
    }
    void SetToken(const std::string& token);
    void ClearToken();

    bool IsOneClickLoginEligible() const;
    bool HasOneClickLoginPhoneInfo() const;
    bool IsAllowedToFetchOneClickLoginPhoneInfo() const;
    void SetIsAllowedToFetchOneClickLoginPhoneInfo(bool allowed);
    // Only in China: elsewhere the callback comes at once.
    void CheckOneClickLoginEligibility(std::function<void()> callback);

private:
    TobrikAccountSystem _tobrik;
    UDCAccountSystem _udc;
};

}  // namespace TB::Account::Code::AccountSystem
