#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Xiaomi {

// The Xiaomi module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBXiaomi : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBXiaomi";

    TBXiaomi();
};

}  // namespace TB::Xiaomi
