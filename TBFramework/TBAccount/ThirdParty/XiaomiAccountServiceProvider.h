#pragma once

#include <string>

#include "TBFramework/TBAccount/ThirdParty/IThirdPartyAccountServiceProvider.h"
#include "engine/core/Event.h"

namespace TB::Base {
class TBBaseXiaomiProxyManager;
}

namespace TB::Account::ThirdParty {

// Sign-in with a Xiaomi account through the framework's Xiaomi facade, which it hears for its
// whole life. Each facade answer becomes one OnLoginComplete: the sign-in data prepared for a
// request body, or an empty text on failure. There is no time-out. The sign-in data is a
// credential and is never logged. Main thread only.
class XiaomiAccountServiceProvider : public IThirdPartyAccountServiceProvider {
public:
    static constexpr const char* ClassName = "XiaomiAccountServiceProvider";

    engine::Event<std::string> OnLoginComplete;

    ~XiaomiAccountServiceProvider() override;

    std::string ProviderId() const override;
    void Initialize() override;
    void TryLogIn();
    // Nothing to sign out of.
    void LogOut() override {}

private:
    void HandleOnAccountSignIn(std::string data, bool isSuccessful);

    Base::TBBaseXiaomiProxyManager* _xiaomiProxyManager = nullptr;
};

}  // namespace TB::Account::ThirdParty
