#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"

#include "TBFramework/TBHuawei/TBHuawei.h"
#include "engine/core/StaticState.h"

namespace TB::Huawei {
namespace {

TBBaseHuaweiProxy*& Current() {
    static TBBaseHuaweiProxy* current = nullptr;
    static const engine::StaticStateReset reset("TB::Huawei::TBBaseHuaweiProxy", [] { current = nullptr; });
    return current;
}

TBHuaweiAccount* Account() {
    auto* module = TBHuawei::Current();
    return module ? module->HuaweiAccount() : nullptr;
}

}  // namespace

TBBaseHuaweiProxy::~TBBaseHuaweiProxy() {
    if (Current() == this) Current() = nullptr;
}

TBBaseHuaweiProxy* TBBaseHuaweiProxy::Instance() { return Current(); }

void TBBaseHuaweiProxy::Initialize() {
    if (!Current()) Current() = this;
}

void TBBaseHuaweiProxy::AccountSignIn() {
    if (auto* account = Account()) account->SignIn();
}

void TBBaseHuaweiProxy::AccountSignOut() {
    if (auto* account = Account()) account->SignOut();
}

void TBBaseHuaweiProxy::RevokeAccountAccess() {
    if (auto* account = Account()) account->RevokeAccess();
}

}  // namespace TB::Huawei
