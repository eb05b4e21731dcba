#include "TBFramework/TBAccount/TBAccountProxy.h"

namespace TB::Account {

TBAccountProxy::TBAccountProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Account
