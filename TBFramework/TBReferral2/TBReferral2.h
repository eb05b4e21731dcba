#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Referral2 {

// The referral module's proxy for the framework.
// It reports initialised and launched as soon as it is asked.
class TBReferral2 : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBReferral2";

    TBReferral2();
};

}  // namespace TB::Referral2
