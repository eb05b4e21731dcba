#pragma once

#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseHuaweiProxy.h"

namespace TB::Huawei {

// The Huawei module behind the framework's Huawei facade: sign-in, sign-out and revoke go to the
// module's account (nothing before the module has started); the module raises the answers
// through Instance(). Cancel does nothing: a sign-in given up keeps running natively, and its late
// answer is still raised. Main thread only.
class TBBaseHuaweiProxy : public Base::ITBBaseHuaweiProxy {
public:
    ~TBBaseHuaweiProxy() override;

    // The first proxy whose Initialize ran and that still exists; null before.
    static TBBaseHuaweiProxy* Instance();

    engine::Event<bool>& OnInitialized() override { return _onInitialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return _onAccountSignIn; }
    engine::Event<std::string, bool>& OnAccountSignOut() override { return _onAccountSignOut; }

    void Initialize() override;
    void AccountSignIn() override;
    void AccountSignOut() override;
    void AccountCancelSignIn() override {}
    void RevokeAccountAccess() override;

    void SendOnInitializedEvent(bool isSuccessful) { _onInitialized.Invoke(isSuccessful); }
    void SendOnAccountSignInEvent(const std::string& result, bool isSuccessful) { _onAccountSignIn.Invoke(result, isSuccessful); }
    void SendOnAccountSignOutEvent(const std::string& result, bool isSuccessful) { _onAccountSignOut.Invoke(result, isSuccessful); }

private:
    engine::Event<bool> _onInitialized;
    engine::Event<std::string, bool> _onAccountSignIn;
    engine::Event<std::string, bool> _onAccountSignOut;
};

}  // namespace TB::Huawei
