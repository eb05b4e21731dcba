/*
 * Moves the helper through two subscriptions in turn: first the framework root's launch event,
 * then, from the launch handler, the updater's pending-alert event, so the updater is looked up
 * once launch is done. A flag mirrors each subscription, and teardown reads the flags to remove
 * just what was added. The end of a pause takes a separate path, straight out through
 * HandleOnApplicationPause.
 */
#include "TBFramework/TBWeChat/TBWeChatRuntimeHelper.h"

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBUpdater/TBUpdater.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

namespace TB::WeChat {

TBWeChatRuntimeHelper* TBWeChatRuntimeHelper::Create() {
    auto* go = engine::GameObject::Create(ObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<TBWeChatRuntimeHelper>();
}

void TBWeChatRuntimeHelper::Initialize() {
    auto* base = Base::TBBase::Current();
    // A repeated call while still waiting changes nothing, so the launch handler is not added
    // twice.
    if (!base || _waitsForLaunch) return;
    base->OnUtilitiesAndModulesLaunched.Add(
        engine::Delegate<void()>::FromMethod(this, &TBWeChatRuntimeHelper::HandleOnUtilitiesAndModulesLaunched));
    _waitsForLaunch = true;
}

void TBWeChatRuntimeHelper::HandleOnUtilitiesAndModulesLaunched() {
    // Leaves the launch event first, so a second launch event would not add the alert handler
    // again.
    Unsubscribe();
    auto* updater = Updater::TBUpdater::Instance();
    if (!updater) {
        TBWeChatLogger::Log(ObjectName, "No update alerts to follow: the updater is not there.");
        return;
    }
    updater->OnAlertPending.Add(engine::Delegate<void()>::FromMethod(this, &TBWeChatRuntimeHelper::HandleOnAlertPending));
    _listensToUpdater = true;
}

void TBWeChatRuntimeHelper::HandleOnAlertPending() {
    auto* module = TBWeChat::Instance();
    if (!module || !module->IsWeChatSessionActive()) return;
    TBWeChatLogger::Log(ObjectName, "An update alert is pending during a WeChat session: showing it.");
    // Looked up anew instead of kept from the subscription, so no updater pointer has to outlive
    // its object.
    if (auto* updater = Updater::TBUpdater::Instance()) updater->ShowAlert();
}

void TBWeChatRuntimeHelper::OnApplicationPause(bool paused) {
    if (!paused) HandleOnApplicationPause.Invoke();
}

void TBWeChatRuntimeHelper::Unsubscribe() {
    if (!_waitsForLaunch) return;
    _waitsForLaunch = false;
    if (auto* base = Base::TBBase::Current())
        base->OnUtilitiesAndModulesLaunched.Remove(
            engine::Delegate<void()>::FromMethod(this, &TBWeChatRuntimeHelper::HandleOnUtilitiesAndModulesLaunched));
}

void TBWeChatRuntimeHelper::OnDestroy() {
    Unsubscribe();
    // False when launch did not happen or found no updater; then there is no alert handler to
    // remove.
    if (!_listensToUpdater) return;
    _listensToUpdater = false;
    if (auto* updater = Updater::TBUpdater::Instance())
        updater->OnAlertPending.Remove(engine::Delegate<void()>::FromMethod(this, &TBWeChatRuntimeHelper::HandleOnAlertPending));
}

}  // namespace TB::WeChat
