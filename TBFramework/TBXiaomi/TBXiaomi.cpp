#include "TBFramework/TBXiaomi/TBXiaomi.h"

namespace TB::Xiaomi {

TBXiaomi::TBXiaomi() : TBBaseImmediateModuleProxy(ModuleKey) {}

}  // namespace TB::Xiaomi
