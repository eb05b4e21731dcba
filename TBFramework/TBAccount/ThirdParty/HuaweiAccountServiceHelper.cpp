/*
 * Runs one restartable countdown as a coroutine and raises OnLoginTimeOut when it runs to its end;
 * a countdown stopped before that raises nothing.
 */
#include "TBFramework/TBAccount/ThirdParty/HuaweiAccountServiceHelper.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/GameObject.h"

namespace TB::Account::ThirdParty {

void HuaweiAccountServiceHelper::Initialize() { engine::DontDestroyOnLoad(gameObject()); }

void HuaweiAccountServiceHelper::StartLoginTimeout(float seconds) {
    // Without this stop an earlier countdown would run on with no handle to it and raise its
    // time-out in the middle of the new sign-in.
    StopLoginTimeout();
    _countdown = StartCoroutine(CountDown(seconds));
}

void HuaweiAccountServiceHelper::StopLoginTimeout() {
    if (_countdown.IsRunning()) StopCoroutine(_countdown);
    _countdown = {};
}

engine::Routine HuaweiAccountServiceHelper::CountDown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Core::TBAccountLogger::Log(ClassName, "OnLoginTimeOut");
    OnLoginTimeOut.Invoke();
}

}  // namespace TB::Account::ThirdParty
