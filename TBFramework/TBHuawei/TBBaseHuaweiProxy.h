#pragma once

#include <functional>
#include <memory>
#include <string>

#include "TBFramework/TBBase/Facades/ITBBaseHuaweiProxy.h"

namespace TB::Huawei {

// The Huawei module's account bridge behind the framework's Huawei facade: it starts the
// Huawei account kit of sdk::Backends with the app id of the build's settings
// (huaweiInformationData.huaweiAppID) and passes the kit's answers on as its events. Cancel is
// the kit's (an empty operation there). Main thread only.
class TBBaseHuaweiProxy : public Base::ITBBaseHuaweiProxy {
public:
    TBBaseHuaweiProxy();
    ~TBBaseHuaweiProxy() override;

    engine::Event<bool>& OnInitialized() override { return _onInitialized; }
    engine::Event<std::string, bool>& OnAccountSignIn() override { return _onAccountSignIn; }
    engine::Event<std::string, bool>& OnAccountSignOut() override { return _onAccountSignOut; }

    void Initialize() override;
    void AccountSignIn() override;
    void AccountSignOut() override;
    void AccountCancelSignIn() override;
    void RevokeAccountAccess() override;

private:
    // The kit's answer raised on the event while this bridge lives.
    std::function<void(bool, const std::string&)> Relay(engine::Event<std::string, bool>& event);

    engine::Event<bool> _onInitialized;
    engine::Event<std::string, bool> _onAccountSignIn;
    engine::Event<std::string, bool> _onAccountSignOut;
    // Answers that arrive after this bridge is gone are dropped.
    std::shared_ptr<TBBaseHuaweiProxy*> _alive;
};

}  // namespace TB::Huawei
