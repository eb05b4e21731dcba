#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"
#include "app/shell/GameManager.h"

namespace TB::QL::GameManagement {

// Questions about the signed-in user, and the app's standard login: parental gate, account
// screens, then the progress sync a login brings, then the answer. Main thread only.
class UserStateHelper {
public:
    ~UserStateHelper();

    void Initialize();

    bool IsUserLoggedIn() const;
    bool IsOnline() const;
    Base::TBBaseCountryCode GetRegion() const;
    bool IsOverseaRegion() const { return GetRegion() != Base::TBBaseCountryCode::CN; }
    bool IsOverseaUser() const { return IsOverseaRegion() || IsEmailAccount(); }
    bool IsEmailAccount() const;
    bool CanUseOneClickLogin() const;
    bool IsForceShowLoginFirst() const;
    bool CanDoLoginInSplashABTest() const;
    bool CanShowLoginInSplashScreen() const { return CanDoLoginInSplashABTest(); }

    const SyncDataResult& LastSyncResult() const { return _lastSyncResult; }

    // callback(logged in now, progress rolled back by the sync that followed the login).
    void Login(const std::string& accessPoint, std::function<void(bool loggedIn, bool progressRollback)> callback);

private:
    void HandleOnSyncFinish(const SyncDataResult& result) { _lastSyncResult = result; }

    SyncDataResult _lastSyncResult;
    bool _initialized = false;
};

}  // namespace TB::QL::GameManagement
