#include "TBFramework/TBAccount/TBAccountProxy.h"

#include "TBFramework/TBAccount/TBAccount.h"

namespace TB::Account {

TBAccountProxy::TBAccountProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBAccountProxy::Initialize() {
    if (auto* account = TBAccount::Instance()) account->Initialize();
    TBBaseImmediateModuleProxy::Initialize();
}

}  // namespace TB::Account
