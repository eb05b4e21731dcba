/*
 * Keeps the proxy initialised last in one static slot, which Initialize fills and the destructor
 * empties.
 */
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"

#include "engine/core/StaticState.h"

namespace TB::Diagnostics {

namespace {

TBDiagnosticsProxy*& InstanceSlot() {
    static TBDiagnosticsProxy* instance = nullptr;
    static const engine::StaticStateReset reset("TB::Diagnostics::TBDiagnosticsProxy", [] { instance = nullptr; });
    return instance;
}

}  // namespace

TBDiagnosticsProxy::~TBDiagnosticsProxy() {
    auto& instance = InstanceSlot();
    // An older proxy that goes after a newer one was initialised must not clear the newer one's
    // entry.
    if (instance == this) instance = nullptr;
}

TBDiagnosticsProxy* TBDiagnosticsProxy::Instance() { return InstanceSlot(); }

void TBDiagnosticsProxy::Initialize() {
    InstanceSlot() = this;
    TBBaseGameProxy::Initialize();
}

}  // namespace TB::Diagnostics
