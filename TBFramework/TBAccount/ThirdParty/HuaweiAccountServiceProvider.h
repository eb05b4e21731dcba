#pragma once

#include <string>

#include "TBFramework/TBAccount/ThirdParty/IThirdPartyAccountServiceProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace TB::Base {
class TBBaseHuaweiProxyManager;
}

namespace TB::Account::ThirdParty {

class HuaweiAccountServiceHelper;

// Sign-in with a Huawei account through the framework's Huawei facade. Each TryLogIn is answered
// by one OnLoginComplete: the sign-in result text prepared for a request body, or an empty text
// when the sign-in failed, was refused or found no answer within LoginTimeOut seconds. The
// result text is a credential and is never logged. Main thread only.
class HuaweiAccountServiceProvider : public IThirdPartyAccountServiceProvider {
public:
    static constexpr const char* ClassName = "HuaweiAccountServiceProvider";
    static constexpr float LoginTimeOut = 5.0f;

    engine::Event<std::string> OnLoginComplete;

    ~HuaweiAccountServiceProvider() override;

    std::string ProviderId() const override;
    // Takes the facade and makes the time-out helper's object.
    void Initialize() override;
    void TryLogIn();
    void LogOut() override;
    void RevokeAccountAccess();

    // Null before Initialize, and once its object is gone.
    HuaweiAccountServiceHelper* Helper() const;

private:
    void HandleOnAccountSignIn(std::string result, bool isSuccessful);
    void HandleOnLoginTimeOut();

    Base::TBBaseHuaweiProxyManager* _huaweiProxyManager = nullptr;
    engine::Ref<HuaweiAccountServiceHelper> _helper;
};

}  // namespace TB::Account::ThirdParty
