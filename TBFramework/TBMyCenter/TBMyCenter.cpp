#include "TBFramework/TBMyCenter/TBMyCenter.h"

namespace TB::MyCenter {

TBMyCenter::TBMyCenter() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::MyCenter
