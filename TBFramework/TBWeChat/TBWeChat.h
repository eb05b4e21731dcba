#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::WeChat {

// The WeChat module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBWeChat : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBWeChat";

    TBWeChat();
};

}  // namespace TB::WeChat
