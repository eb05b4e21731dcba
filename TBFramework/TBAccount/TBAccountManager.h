#pragma once

#include <optional>
#include <string>

namespace TB::Account {

struct TBAccountData {
    enum class LoginTypes { None = 0, Email = 1, PhoneNumber = 2 };
};

// The logged-in account's profile as the rest of the app reads it.
struct AccountUserProfile {
    // The account's user id; absent while nobody is logged in.
    std::optional<std::string> id;
    bool isSuspended = false;
};

struct AccountUserData {
    AccountUserProfile data;
};

// The user session: who is logged in, with which login type and token. Nobody is logged in
// until SignIn; the token is a secret and never reaches a log. Main thread only.
class TBAccountManager {
public:
    const AccountUserData& UserData() const { return _userData; }
    TBAccountData::LoginTypes GetAccountType() const { return _accountType; }
    // Empty while nobody is logged in.
    const std::string& GetAccountToken() const { return _token; }
    bool IsLoggedIn() const { return !_token.empty() && _userData.data.id.has_value(); }

    void SignIn(std::string userId, std::string token, TBAccountData::LoginTypes type, bool isSuspended = false);
    void SignOut();

private:
    AccountUserData _userData;
    TBAccountData::LoginTypes _accountType = TBAccountData::LoginTypes::None;
    std::string _token;
};

}  // namespace TB::Account
