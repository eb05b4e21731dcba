/*
 * Answers questions about the current user and runs the login flow. Login passes through up to
 * four stages: the early exits, the parental gate, the account screens and a sync that may still
 * be running when they close. The stages are chained by callbacks, and all of them end in one
 * answer function. The result of the latest sync is shared state: a listener added in Initialize
 * stores it, and Login reads it for the rollback flag.
 */
#include "app/shell/UserStateHelper.h"

#include <memory>

#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/data/UserDataService.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLParentsLock.h"
#include "app/shell/QLPlatformHelper.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL::GameManagement {

using Service::UserDataService;

UserStateHelper::~UserStateHelper() {
    // The listener is bound to this object, so it must not outlive it; without Initialize there is
    // nothing to remove.
    if (_initialized) GameManager::OnSyncFinish().Remove(engine::Bind(this, &UserStateHelper::HandleOnSyncFinish));
}

void UserStateHelper::Initialize() {
    if (_initialized) return;
    _initialized = true;
    GameManager::OnSyncFinish().Add(engine::Bind(this, &UserStateHelper::HandleOnSyncFinish));
}

bool UserStateHelper::IsUserLoggedIn() const { return UserDataService::IsUserLoggedIn(); }
bool UserStateHelper::IsOnline() const { return Base::TBBaseAccountProxyManager::Instance().IsAccountModuleOnline(); }
bool UserStateHelper::IsEmailAccount() const { return UserDataService::IsEmailAccount(); }
bool UserStateHelper::CanUseOneClickLogin() const { return Base::TBBaseAccountProxyManager::Instance().IsOneClickLoginEligible(); }

Base::TBBaseCountryCode UserStateHelper::GetRegion() const {
    return Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode;
}

// Needs both a platform that forces login first and group A of the test; any other group gives
// false.
bool UserStateHelper::IsForceShowLoginFirst() const {
    return GameManager::Platform().IsForceLoginFirstPlatform() && QLABTest::GetGroup(QLABTestKey::ForceLoginFirst) == "A";
}

bool UserStateHelper::CanDoLoginInSplashABTest() const {
    // One-click login in the CN region is enough on its own. Elsewhere, or without one-click
    // login, the force-login test decides.
    if (CanUseOneClickLogin() && GetRegion() == Base::TBBaseCountryCode::CN) return true;
    return IsForceShowLoginFirst();
}

void UserStateHelper::Login(const std::string& accessPoint, std::function<void(const LoginResult&)> callback) {
    // The login state is read when the answer is given, not when Login was called, so it includes
    // a login made on the account screens in between.
    auto answer = [this, callback](bool gatePassed, bool progressRollback) {
        if (callback) callback(LoginResult{IsUserLoggedIn(), progressRollback, gatePassed});
    };
    if (IsUserLoggedIn()) {
        answer(false, false);
        return;
    }
    if (!IsOnline()) {
        using Common::Popup::QLMessagePopupBase;
        QLMessagePopupBase::MessagePopupProxyParam param("网络离线", "此功能需要联网使用，请检查网络。", "确定", "",
                                                         QLMessagePopupBase::CancelButtonType::None);
        // The answer waits until the offline message is closed.
        Common::Popup::QLPopupManager::ShowPopup<Common::Popup::MessageConfirmNormalPopup>(
            param, [answer](bool) { answer(false, false); }, 80);
        return;
    }
    // Cleared so that a rollback from an earlier sync is not reported as this login's.
    _lastSyncResult = {};
    QLParentsLock::Show(
        [this, accessPoint, answer](bool passed) {
            if (!passed) {
                answer(false, false);
                return;
            }
            if (!Common::ShellLinks::IsStudyCenterOnScreen()) Common::GeneralSoundPlayer::PlaySound("QL_VO_LoginHint");
            auto& accounts = Base::TBBaseAccountProxyManager::Instance();
            auto* root = Base::TBBase::Current();
            // Without a root there is no screen event to wait for, so the answer follows directly
            // after the opening call and may come before the user has logged in.
            if (!root) {
                accounts.OpenAccountModule(accessPoint, false, false, false, false);
                answer(true, false);
                return;
            }
            // Held by the helper until the account screens have gone, then let go. The account
            // module reports its screens on screen as it opens them.
            auto opened = std::make_shared<bool>(false);
            // There is one slot for the watch, so a handler still in it is taken off the event
            // before the slot is overwritten.
            if (_screenWatch) root->OnIsOnScreen.Remove(_screenWatch);
            // Runs for every screen key but reacts to the account screens alone. Their appearing
            // sets the opened flag, and their going ends the watch and leads to the answer.
            _screenWatch = engine::Event<std::string, bool>::Handler([this, opened, answer](const std::string& key, bool on) {
                if (key != "TBAccount") return;
                *opened = true;
                if (on) return;
                // Must come before the move, as the handler in _screenWatch is what identifies the
                // entry to remove.
                if (auto* current = Base::TBBase::Current()) current->OnIsOnScreen.Remove(_screenWatch);
                // The event runs its own copy; the helper lets its own go.
                const auto released = std::move(_screenWatch);
                _screenWatch = {};
                // With no sync under way, one that ran while the screens were up has already left
                // its result in _lastSyncResult. If none ran, the cleared value reports no
                // rollback.
                if (!GameManager::IsSyncing()) {
                    answer(true, _lastSyncResult.ProgressRollback);
                    return;
                }
                // The handler sits behind a shared pointer so that it can name itself when it
                // unsubscribes. It therefore holds the pointer that owns it, and moving it out
                // after the sync breaks that cycle so both can be freed.
                auto waiting = std::make_shared<engine::Event<const SyncDataResult&>::Handler>();
                *waiting = engine::Event<const SyncDataResult&>::Handler([this, waiting, answer](const SyncDataResult& result) {
                    _lastSyncResult = result;
                    GameManager::OnSyncFinish().Remove(*waiting);
                    const auto releasedWait = std::move(*waiting);
                    answer(true, result.ProgressRollback);
                });
                GameManager::OnSyncFinish().Add(*waiting);
            });
            // The watch is added before the module opens, because the screens are reported during
            // the opening call and the opened flag is tested right after it.
            root->OnIsOnScreen.Add(_screenWatch);
            accounts.OpenAccountModule(accessPoint, false, false, false, false);
            // No account screens came (a build without them): nothing will close, so answer now.
            if (!*opened) {
                root->OnIsOnScreen.Remove(_screenWatch);
                const auto released = std::move(_screenWatch);
                _screenWatch = {};
                answer(true, false);
            }
        },
        QLParentsLockAccessPoint::UserGuideRegister);
}

}  // namespace TB::QL::GameManagement
