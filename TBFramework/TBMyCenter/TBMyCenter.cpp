#include "TBFramework/TBMyCenter/TBMyCenter.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/core/StaticState.h"

namespace TB::MyCenter {
namespace {

struct MyCenterState {
    bool initialized = false;
    bool loaded = false;
};

MyCenterState& State() {
    static MyCenterState state;
    static const engine::StaticStateReset reset("TB::MyCenter::TBMyCenter", [] { State() = MyCenterState{}; });
    return state;
}

}  // namespace

TBMyCenter::TBMyCenter() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBMyCenter::Initialize() {
    State().initialized = true;
    TBBaseImmediateModuleProxy::Initialize();
}

void TBMyCenter::LoadMyCenter() {
    auto& state = State();
    if (!state.initialized || state.loaded) return;
    state.loaded = true;
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesCanEnable>().Publish();
}

void TBMyCenter::UnloadMyCenter() {
    auto& state = State();
    if (!state.loaded) return;
    state.loaded = false;
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesDisabled>().Publish();
}

bool TBMyCenter::IsLoaded() { return State().loaded; }

}  // namespace TB::MyCenter
