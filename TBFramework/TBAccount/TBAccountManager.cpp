/*
 * Holds the session as a profile, a token and a login type, which SignIn fills and SignOut empties
 * together. The bindings live inside the profile, so signing out drops them too.
 */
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

void TBAccountManager::SetBindPlatform(const std::string& platform, bool isFollowing) {
    // A SignIn with an empty token does not count as logged in, so nothing is added after one.
    if (!IsLoggedIn()) return;
    for (auto& bound : _userData.data.bindPlatforms) {
        if (bound.platform == platform) {
            bound.isFollowing = isFollowing;
            return;
        }
    }
    _userData.data.bindPlatforms.push_back({platform, isFollowing});
}

void TBAccountManager::RemoveBindPlatform(const std::string& platform) {
    std::erase_if(_userData.data.bindPlatforms, [&](const AccountBindPlatform& bound) { return bound.platform == platform; });
}

const AccountBindPlatform* TBAccountManager::FindBindPlatform(const std::string& platform) const {
    for (const auto& bound : _userData.data.bindPlatforms) {
        // Points into the vector: adding or removing a binding, or signing out, can invalidate it.
        if (bound.platform == platform) return &bound;
    }
    return nullptr;
}

}  // namespace TB::Account
