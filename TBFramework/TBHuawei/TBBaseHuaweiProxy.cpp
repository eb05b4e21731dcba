/*
 * Forwards the facade's account calls to the live Huawei module and keeps this proxy claimed as
 * the shared instance from Initialize until its destruction.
 */
#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"

#include "TBFramework/TBBase/Utilities/TBBaseFirstInstance.h"
#include "TBFramework/TBHuawei/TBHuawei.h"

namespace TB::Huawei {
namespace {

// Null until the module exists and its Initialize has built the account. Current is used because
// TBHuawei::Instance would create a module here.
TBHuaweiAccount* Account() {
    auto* module = TBHuawei::Current();
    return module ? module->HuaweiAccount() : nullptr;
}

}  // namespace

TBBaseHuaweiProxy::~TBBaseHuaweiProxy() { Base::TBBaseFirstInstance<TBBaseHuaweiProxy>::Release(this); }

TBBaseHuaweiProxy* TBBaseHuaweiProxy::Instance() { return Base::TBBaseFirstInstance<TBBaseHuaweiProxy>::Get(); }

void TBBaseHuaweiProxy::Initialize() { Base::TBBaseFirstInstance<TBBaseHuaweiProxy>::Claim(this); }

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
