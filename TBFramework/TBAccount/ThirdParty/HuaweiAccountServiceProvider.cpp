/*
 * Turns the facade's sign-in call and its later event into an OnLoginComplete text, with a
 * countdown for the case that no answer comes. Initialize has to run first, since it fetches the
 * facade and creates the helper. TryLogIn then starts the countdown, subscribes and asks for the
 * sign-in, and HandleOnAccountSignIn or HandleOnLoginTimeOut reports the outcome. The facade
 * subscription is made per sign-in, not for the provider's life.
 */
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceProvider.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/ThirdParty/AccountServiceProviderId.h"
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceHelper.h"
#include "TBFramework/TBAccount/ThirdParty/ThirdPartyAccountServiceLoginData.h"
#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"
#include "engine/core/GameObject.h"

namespace TB::Account::ThirdParty {

using Core::TBAccountLogger;

HuaweiAccountServiceProvider::~HuaweiAccountServiceProvider() {
    // The facade may be gone already when the module is torn down.
    if (_huaweiProxyManager && _huaweiProxyManager == Base::TBBaseSingleton<Base::TBBaseHuaweiProxyManager>::Current())
        _huaweiProxyManager->OnAccountSignIn.Remove(engine::Bind(this, &HuaweiAccountServiceProvider::HandleOnAccountSignIn));
    // The helper sits on a scene object of its own and can outlive the provider, so its event must
    // not keep a delegate to a destroyed one.
    if (auto* helper = Helper()) helper->OnLoginTimeOut.Remove(engine::Bind(this, &HuaweiAccountServiceProvider::HandleOnLoginTimeOut));
}

std::string HuaweiAccountServiceProvider::ProviderId() const { return AccountServiceProviderId::Huawei; }

void HuaweiAccountServiceProvider::Initialize() {
    if (_huaweiProxyManager) return;  // one helper object per provider
    _huaweiProxyManager = &Base::TBBaseHuaweiProxyManager::Instance();
    auto* object = engine::GameObject::Create(HuaweiAccountServiceHelper::ClassName);
    auto* helper = object->AddComponent<HuaweiAccountServiceHelper>();
    helper->Initialize();
    helper->OnLoginTimeOut.Add(engine::Bind(this, &HuaweiAccountServiceProvider::HandleOnLoginTimeOut));
    _helper = helper;
}

HuaweiAccountServiceHelper* HuaweiAccountServiceProvider::Helper() const { return _helper.get(); }

void HuaweiAccountServiceProvider::TryLogIn() {
    if (!_huaweiProxyManager) {
        TBAccountLogger::LogError(ClassName, "TryLogIn before Initialize");
        // The caller still gets an answer, the same empty text as for a failed sign-in, and is not
        // left waiting.
        OnLoginComplete.Invoke("");
        return;
    }
    // The countdown and the subscription both come before AccountSignIn, so an answer raised from
    // inside that call is heard and stops the countdown.
    if (auto* helper = Helper()) helper->StartLoginTimeout(LoginTimeOut);
    // A sign-in after a time-out finds the last subscription still there: one is enough, so an
    // answer is raised once.
    const auto handler = engine::Bind(this, &HuaweiAccountServiceProvider::HandleOnAccountSignIn);
    _huaweiProxyManager->OnAccountSignIn.Remove(handler);
    _huaweiProxyManager->OnAccountSignIn.Add(handler);
    _huaweiProxyManager->AccountSignIn();
}

void HuaweiAccountServiceProvider::HandleOnAccountSignIn(std::string result, bool isSuccessful) {
    if (auto* helper = Helper()) helper->StopLoginTimeout();
    // The facade pointer is set here: this handler is subscribed only in TryLogIn, after its null
    // check.
    _huaweiProxyManager->OnAccountSignIn.Remove(engine::Bind(this, &HuaweiAccountServiceProvider::HandleOnAccountSignIn));
    std::string loginData;
    if (isSuccessful) {
        // The result is the account's credential: only its size is shown.
        TBAccountLogger::Log(ClassName, "Login success: " + std::to_string(result.size()) + " characters");
        loginData = ThirdPartyAccountServiceLoginData::Prepare(result);
    } else {
        TBAccountLogger::Log(ClassName, "Login failed: " + result);
    }
    OnLoginComplete.Invoke(loginData);
}

// The facade subscription is left in place here; the next sign-in answer or the next TryLogIn
// removes it.
void HuaweiAccountServiceProvider::HandleOnLoginTimeOut() {
    OnLoginComplete.Invoke("");
    _huaweiProxyManager->AccountCancelSignIn();
}

void HuaweiAccountServiceProvider::LogOut() {
    // Does nothing before Initialize, as for a provider that was created but that the channel
    // doesn't support.
    if (_huaweiProxyManager) _huaweiProxyManager->AccountSignOut();
}

void HuaweiAccountServiceProvider::RevokeAccountAccess() {
    if (_huaweiProxyManager) _huaweiProxyManager->RevokeAccountAccess();
}

}  // namespace TB::Account::ThirdParty
