#pragma once

#include <memory>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"

namespace TB::Account {

class TBAccountService;

// The account module's proxy for the framework: its initialisation (once) initialises the account
// module and reports it initialised when the module is (its texts loaded, its first flow
// started). It owns the module's parents'-center entry (TBAccountService), which it asks to load
// at launch and whenever the module comes online. The module is on screen while its screens
// are; the background flag only records the framework's moves.
class TBAccountProxy : public Base::ITBBaseModuleProxy {
public:
    static constexpr const char* ClassName = "TBAccountProxy";
    static constexpr const char* ModuleKey = "TBAccount";

    TBAccountProxy();
    ~TBAccountProxy() override;

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    bool IsModuleOnScreen() override;
    bool IsModuleInTheBackground() override { return _isInBackground; }
    bool TryMoveModuleToScreen() override;
    bool TryMoveModuleToBackground() override;

    // Null before Initialize.
    TBAccountService* AccountService() const { return _accountService.get(); }

private:
    // Shared so that the module's events, which may outlive the proxy, reach it only while it lives.
    std::shared_ptr<TBAccountService> _accountService;
    bool _isInitialized = false;
    bool _isInBackground = false;
};

}  // namespace TB::Account
