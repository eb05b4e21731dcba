#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::MyCenter {

// The parents' center module's proxy for the framework; always initialised first.
// It reports initialised and launched as soon as it is asked.
class TBMyCenter : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBMyCenter";

    TBMyCenter();
};

}  // namespace TB::MyCenter
