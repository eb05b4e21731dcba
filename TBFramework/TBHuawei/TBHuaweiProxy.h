#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Huawei {

// The Huawei module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBHuaweiProxy : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBHuawei";

    TBHuaweiProxy();
};

}  // namespace TB::Huawei
