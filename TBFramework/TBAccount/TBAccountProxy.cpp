/*
 * Connects the account module to the framework's life cycle. Initialize creates the
 * parents'-center entry, subscribes to the module's events and then starts the module; the chain
 * runs from module initialised, through connected online, to another attempt at loading the entry.
 * Launch makes the same attempt, and the entry itself decides whether it can load yet.
 */
#include "TBFramework/TBAccount/TBAccountProxy.h"

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountService.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"

namespace TB::Account {
namespace {

using namespace Base::EventAggregator;

}  // namespace

TBAccountProxy::TBAccountProxy() = default;
TBAccountProxy::~TBAccountProxy() = default;

void TBAccountProxy::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _accountService = std::make_shared<TBAccountService>();
    _accountService->OnModuleScreenGranted.Add(engine::Delegate<void()>([this] { _isInBackground = false; }));
    auto* account = TBAccount::Instance();
    if (!account) {
        // With no account module there is nothing to wait for, so the key is published at once and
        // listeners still get their event.
        Bus<OnModuleInitializedEvent>().Publish(ModuleKey);
        return;
    }
    // The module reports itself once its texts are loaded and its first flow runs; online comes
    // after the connect step, when the entry knows the account's login type.
    std::weak_ptr<TBAccountService> service = _accountService;
    account->OnAccountModuleInitialized.Add(engine::Delegate<void()>([service] {
        if (auto* module = TBAccount::Instance(); module && module->FlowManager())
            module->FlowManager()->OnConnectedOnline.Add(engine::Delegate<void()>([service] {
                // The lock fails once the proxy has released the service, and the event then does
                // nothing.
                if (auto alive = service.lock()) alive->TryLoadAccountService();
            }));
        Bus<OnModuleInitializedEvent>().Publish(ModuleKey);
    }));
    // Runs after the subscription above, so an event raised during this call is still heard.
    account->Initialize();
}

void TBAccountProxy::Launch() {
    // Before Initialize there is no service, yet the launch event is still published.
    if (_accountService) _accountService->TryLoadAccountService();
    Bus<OnModuleLaunchedEvent>().Publish(ModuleKey);
}

bool TBAccountProxy::IsModuleOnScreen() { return TBAccount::IsOnScreen(); }

bool TBAccountProxy::TryMoveModuleToScreen() {
    _isInBackground = false;
    return true;
}

bool TBAccountProxy::TryMoveModuleToBackground() {
    _isInBackground = true;
    return true;
}

}  // namespace TB::Account
