#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::CrossPromotion3 {

// The cross-promotion module's proxy for the framework. The key's lower-case p is how the
// module records of the runtime data spell it, and they must match.
// It reports initialised and launched as soon as it is asked.
class TBCrossPromotion3 : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBCrosspromotion3";

    TBCrossPromotion3();
};

}  // namespace TB::CrossPromotion3
