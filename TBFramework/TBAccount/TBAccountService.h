#pragma once

#include <string>

#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"
#include "engine/core/Event.h"

namespace TB::Account {

// The account's entry in the parents' center: once the center lets its services in and the
// account has a login type (or the build always shows the account), the entry is made from its
// template, follows the login state and is announced; a tap opens the account screens for the
// access point "TBMyCenter". The center's unload drops it; its next load builds it again. Owned
// by the account module's proxy, which also asks it to load at launch and once the module is
// online. Main thread only.
class TBAccountService : public Base::ServiceImplementer::IServiceImplementer {
public:
    static constexpr const char* ClassName = "TBAccountService";
    static constexpr const char* AccountButtonPrefabPath = "MyCenterMenuItem/TBAccountButtonContent";
    static constexpr const char* ServiceNameText = "TBAccount";
    static constexpr int ServiceOrderValue = 30;
    static constexpr const char* AccessPoint = "TBMyCenter";

    TBAccountService();
    ~TBAccountService() override;
    TBAccountService(const TBAccountService&) = delete;
    TBAccountService& operator=(const TBAccountService&) = delete;

    std::string ServiceName() const override { return ServiceNameText; }
    int ServiceOrder() const override { return ServiceOrderValue; }
    std::string GetModuleKey() const { return ServiceNameText; }

    // The framework granted the account module the screen.
    engine::Event<> OnModuleScreenGranted;

    void TryLoadAccountService();
    bool IsLoaded() const { return _isLoaded; }

private:
    void HandleOnAllServicesCanEnable();
    void HandleOnAllServicesDisabled();
    void HandleOnModuleScreenGranted(const std::string& moduleKey);
    static void OpenAccountFromMyCenter();

    bool _canLoad = false;
    bool _isLoaded = false;
};

}  // namespace TB::Account
