#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseCountryCode.h"
#include "app/shell/GameManager.h"
#include "engine/core/Event.h"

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

    struct LoginResult {
        bool LoggedIn = false;          // a user is logged in now
        bool ProgressRollback = false;  // the sync that followed the login rolled the progress back
        bool GatePassed = false;        // a grown-up passed the gate, so the account screens were offered
    };
    // Answers once: at once when a user is logged in already, offline or when the gate is refused;
    // after the gate, once the account screens have gone (and the sync they brought has ended), or
    // at once when none opened.
    void Login(const std::string& accessPoint, std::function<void(const LoginResult&)> callback);

private:
    void HandleOnSyncFinish(const SyncDataResult& result) { _lastSyncResult = result; }

    SyncDataResult _lastSyncResult;
    // The watch on the account screens of the login under way (none between logins): held here,
    // not by itself, so a run that ends while the screens are up leaves nothing unreachable.
    engine::Event<std::string, bool>::Handler _screenWatch;
    bool _initialized = false;
};

}  // namespace TB::QL::GameManagement
