#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"

#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "engine/core/StaticState.h"

namespace TB::Xiaomi {
namespace {

TBBaseXiaomiProxy*& Current() {
    static TBBaseXiaomiProxy* current = nullptr;
    static const engine::StaticStateReset reset("TB::Xiaomi::TBBaseXiaomiProxy", [] { current = nullptr; });
    return current;
}

}  // namespace

TBBaseXiaomiProxy::~TBBaseXiaomiProxy() {
    if (Current() == this) Current() = nullptr;
}

TBBaseXiaomiProxy* TBBaseXiaomiProxy::Instance() { return Current(); }

void TBBaseXiaomiProxy::Initialize() {
    if (!Current()) Current() = this;
}

void TBBaseXiaomiProxy::AccountSignIn() { TBXiaomi::Instance().SignIn(); }

}  // namespace TB::Xiaomi
