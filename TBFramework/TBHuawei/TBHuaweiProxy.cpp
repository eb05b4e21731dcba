#include "TBFramework/TBHuawei/TBHuaweiProxy.h"

namespace TB::Huawei {

TBHuaweiProxy::TBHuaweiProxy() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Huawei
