#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Account {

// The account module's proxy for the framework: its initialisation initialises the account
// module; it reports initialised and launched as soon as it is asked.
class TBAccountProxy : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBAccount";

    TBAccountProxy();

    void Initialize() override;
};

}  // namespace TB::Account
