#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TB::Account {

struct TBAccountData {
    enum class LoginTypes { None = 0, Email = 1, PhoneNumber = 2 };
};

// A social platform the account is bound to ("WeChat", "WeCorp", "SCRMWeCorp"), and whether the
// account follows that platform's official account.
struct AccountBindPlatform {
    std::string platform;
    bool isFollowing = false;
};

// The logged-in account's profile as the rest of the app reads it.
struct AccountUserProfile {
    // The account's user id; absent while nobody is logged in.
    std::optional<std::string> id;
    bool isSuspended = false;
    std::vector<AccountBindPlatform> bindPlatforms;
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
    // Adds the platform to the logged-in account's bindings or updates its follow flag; nothing
    // while nobody is logged in.
    void SetBindPlatform(const std::string& platform, bool isFollowing);
    void RemoveBindPlatform(const std::string& platform);
    // None when the account is not bound to it.
    const AccountBindPlatform* FindBindPlatform(const std::string& platform) const;

private:
    AccountUserData _userData;
    TBAccountData::LoginTypes _accountType = TBAccountData::LoginTypes::None;
    std::string _token;
};

}  // namespace TB::Account
