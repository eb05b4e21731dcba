#pragma once

#include <string>

namespace TB::Account::Code::AccountSystem {

// One store of an account's token and login state.
class IAccountSystem {
public:
    virtual ~IAccountSystem() = default;
    virtual bool IsUserLoggedIn() = 0;
    virtual void SetAccountToken(const std::string& token) = 0;
    virtual std::string GetAccountToken() = 0;
    virtual void ClearAccountToken() = 0;
};

}  // namespace TB::Account::Code::AccountSystem
