#include "TBFramework/TBAccount/TBAccountManager.h"

namespace TB::Account {

void TBAccountManager::SignIn(std::string userId, std::string token, TBAccountData::LoginTypes type, bool isSuspended) {
    _userData.data.id = std::move(userId);
    _userData.data.isSuspended = isSuspended;
    _token = std::move(token);
    _accountType = type;
}

void TBAccountManager::SignOut() {
    _userData = AccountUserData{};
    _token.clear();
    _accountType = TBAccountData::LoginTypes::None;
}

}  // namespace TB::Account
