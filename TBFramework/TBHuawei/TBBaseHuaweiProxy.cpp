#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "sdk/Backends.h"
#include "sdk/huawei/HuaweiAccount.h"

namespace TB::Huawei {

TBBaseHuaweiProxy::TBBaseHuaweiProxy() : _alive(std::make_shared<TBBaseHuaweiProxy*>(this)) {}

TBBaseHuaweiProxy::~TBBaseHuaweiProxy() = default;

std::function<void(bool, const std::string&)> TBBaseHuaweiProxy::Relay(engine::Event<std::string, bool>& event) {
    std::weak_ptr<TBBaseHuaweiProxy*> self = _alive;
    return [self, &event](bool isSuccessful, const std::string& text) {
        if (self.lock()) event.Invoke(text, isSuccessful);
    };
}

void TBBaseHuaweiProxy::Initialize() {
    std::weak_ptr<TBBaseHuaweiProxy*> self = _alive;
    sdk::Backends::HuaweiAccount()->Initialize(Base::TBBase::RuntimeCoreDataIfAny().huaweiInformationData.huaweiAppID,
                                               [self](bool isSuccessful) {
                                                   if (auto alive = self.lock()) (*alive)->_onInitialized.Invoke(isSuccessful);
                                               });
}

void TBBaseHuaweiProxy::AccountSignIn() {
    sdk::Backends::HuaweiAccount()->SignIn(Relay(_onAccountSignIn));
}

void TBBaseHuaweiProxy::AccountSignOut() {
    sdk::Backends::HuaweiAccount()->SignOut(Relay(_onAccountSignOut));
}

void TBBaseHuaweiProxy::AccountCancelSignIn() { sdk::Backends::HuaweiAccount()->CancelSignIn(); }

void TBBaseHuaweiProxy::RevokeAccountAccess() { sdk::Backends::HuaweiAccount()->RevokeAccess(); }

}  // namespace TB::Huawei
