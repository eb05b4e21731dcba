#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "sdk/Backends.h"
#include "sdk/xiaomi/XiaomiAccount.h"

namespace TB::Xiaomi {

TBBaseXiaomiProxy::TBBaseXiaomiProxy() : _alive(std::make_shared<TBBaseXiaomiProxy*>(this)) {}

TBBaseXiaomiProxy::~TBBaseXiaomiProxy() = default;

void TBBaseXiaomiProxy::Initialize() {
    const auto& settings = Base::TBBase::RuntimeCoreDataIfAny().xiaomiInformationData;
    _onStartSDKInitialize.Invoke();
    std::weak_ptr<TBBaseXiaomiProxy*> self = _alive;
    sdk::Backends::XiaomiAccount()->Initialize(settings.appID, settings.appKey, [self](bool isSuccessful, const std::string& text) {
        if (auto alive = self.lock()) (*alive)->_onSDKInitialized.Invoke(isSuccessful, text);
    });
}

void TBBaseXiaomiProxy::AccountSignIn() {
    std::weak_ptr<TBBaseXiaomiProxy*> self = _alive;
    sdk::Backends::XiaomiAccount()->SignIn([self](bool isSuccessful, const std::string& text) {
        if (auto alive = self.lock()) (*alive)->_onAccountSignIn.Invoke(text, isSuccessful);
    });
}

}  // namespace TB::Xiaomi
