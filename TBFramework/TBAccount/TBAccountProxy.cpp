#include "TBFramework/TBAccount/TBAccountProxy.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"

namespace TB::Account {

TBAccountProxy::TBAccountProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBAccountProxy::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    auto* account = TBAccount::Instance();
    if (!account) {
        TBBaseImmediateModuleProxy::Initialize();
        return;
    }
    // The module reports itself once its texts are loaded and its first flow runs.
    account->OnAccountModuleInitialized.Add(engine::Delegate<void()>([] {
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleInitializedEvent>().Publish(
            ModuleKey);
    }));
    account->Initialize();
}

}  // namespace TB::Account
