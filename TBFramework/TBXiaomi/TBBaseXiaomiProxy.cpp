/*
 * Gives the Xiaomi proxy its single shared slot, claimed in Initialize rather than on construction
 * and given up in the destructor. Sign-in requests go to whichever TBXiaomi module is current.
 */
#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"

#include "TBFramework/TBBase/Utilities/TBBaseFirstInstance.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"

namespace TB::Xiaomi {

TBBaseXiaomiProxy::~TBBaseXiaomiProxy() { Base::TBBaseFirstInstance<TBBaseXiaomiProxy>::Release(this); }

TBBaseXiaomiProxy* TBBaseXiaomiProxy::Instance() { return Base::TBBaseFirstInstance<TBBaseXiaomiProxy>::Get(); }

void TBBaseXiaomiProxy::Initialize() { Base::TBBaseFirstInstance<TBBaseXiaomiProxy>::Claim(this); }

void TBBaseXiaomiProxy::AccountSignIn() { TBXiaomi::Instance().SignIn(); }

}  // namespace TB::Xiaomi
