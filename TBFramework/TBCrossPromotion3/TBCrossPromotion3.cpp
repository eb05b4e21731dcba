#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::CrossPromotion3 {
namespace {

struct PanelState {
    bool initialized = false;
    bool showing = false;
};

PanelState& State() {
    static PanelState state;
    static const engine::StaticStateReset reset("TB::CrossPromotion3::TBCrossPromotion3", [] { State() = PanelState{}; });
    return state;
}

void TogglePanel(bool show, bool animated) {
    auto& state = State();
    if (!state.initialized || state.showing == show) return;
    state.showing = show;
    Base::TBLogger::Log(TBCrossPromotion3::ModuleKey, std::string("Panel ") + (show ? "shown" : "hidden") +
                                                          (animated ? " with its animation." : " at once."));
}

}  // namespace

TBCrossPromotion3::TBCrossPromotion3() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBCrossPromotion3::Initialize() {
    State().initialized = true;
    TBBaseImmediateModuleProxy::Initialize();
}

void TBCrossPromotion3::AnimateIn() { TogglePanel(true, true); }
void TBCrossPromotion3::AnimateInInstantly() { TogglePanel(true, false); }
void TBCrossPromotion3::AnimateOut() { TogglePanel(false, true); }
void TBCrossPromotion3::AnimateOutInstantly() { TogglePanel(false, false); }
bool TBCrossPromotion3::IsPanelShowing() { return State().showing; }

}  // namespace TB::CrossPromotion3
