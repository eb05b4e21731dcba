#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::Account {

// The account module's proxy for the framework: its initialisation (once) initialises the account
// module and reports it initialised when the module is (its texts loaded, its first flow
// started); it reports launched as soon as it is asked.
class TBAccountProxy : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBAccount";

    TBAccountProxy();

    void Initialize() override;

private:
    bool _isInitialized = false;
};

}  // namespace TB::Account
