#pragma once

#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/AccountSystem/IAccountSystem.h"

namespace TB::Account::Code::AccountSystem {

// The module's own store: the account manager's user record in memory. Nothing here writes the
// record to storage; the manager does.
class TobrikAccountSystem : public IAccountSystem {
public:
    explicit TobrikAccountSystem(API::TBAccountUserData& record) : _record(record) {}

    bool IsUserLoggedIn() override { return _record.IsUserLogIn; }
    void SetAccountToken(const std::string& token) override { _record.AuthorizationToken = token; }
    std::string GetAccountToken() override { return _record.AuthorizationToken; }
    void ClearAccountToken() override { _record.AuthorizationToken.clear(); }

private:
    API::TBAccountUserData& _record;
};

}  // namespace TB::Account::Code::AccountSystem
