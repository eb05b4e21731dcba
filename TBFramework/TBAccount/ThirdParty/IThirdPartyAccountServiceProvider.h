#pragma once

#include <string>

namespace TB::Account::ThirdParty {

// One outside account service the account module can sign in with.
class IThirdPartyAccountServiceProvider {
public:
    virtual ~IThirdPartyAccountServiceProvider() = default;

    virtual std::string ProviderId() const = 0;
    virtual void Initialize() = 0;
    virtual void LogOut() = 0;
};

}  // namespace TB::Account::ThirdParty
