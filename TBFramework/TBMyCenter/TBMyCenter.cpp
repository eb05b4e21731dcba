#include "TBFramework/TBMyCenter/TBMyCenter.h"

#include <string>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace TB::MyCenter {
namespace {

using Base::EventAggregator::OnModuleOnScreenEvent;
using Base::EventAggregator::TBBaseEventAggregator;

struct MyCenterState {
    bool initialized = false;
    bool loaded = false;
    bool showing = false;
    bool gateOpen = false;
    bool buttonShowing = false;
    engine::Ref<TBMyCenterUI> ui;  // while loaded
};

MyCenterState& State() {
    static MyCenterState state;
    static const engine::StaticStateReset reset("TB::MyCenter::TBMyCenter", [] { State() = MyCenterState{}; });
    return state;
}

void ReportOnScreen(bool onScreen) { TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(TBMyCenter::ModuleKey, onScreen); }

void ToggleOpenButton(bool show, bool animated) {
    auto& state = State();
    if (!state.loaded || state.buttonShowing == show) return;
    state.buttonShowing = show;
    Base::TBLogger::Log(TBMyCenter::ModuleKey, std::string("Open button ") + (show ? "shown" : "hidden") +
                                                   (animated ? " with its animation." : " at once."));
}

void HandleOnOpenGateClosed(bool passed) {
    auto& state = State();
    state.gateOpen = false;
    // Unloaded while the gate was up: there is no center to show any more.
    if (passed && state.loaded) {
        state.showing = true;
        if (state.ui) state.ui->ShowFullScreenOverlay();
        Base::TBLogger::Log(TBMyCenter::ModuleKey, "My center opened.");
    }
    ReportOnScreen(state.showing);
}

void CreateScreen() {
    auto* ui = TBMyCenterUI::Create();
    State().ui = ui;
    if (!ui) return;
    // The back key closes the center only while it shows; the close button always.
    ui->OnAndroidBackButtonPressed.Add(engine::Delegate<void()>(ui, [] {
        if (State().showing) TBMyCenter::CloseMyCenter();
    }));
    ui->OnCloseButtonPressed.Add(engine::Delegate<void()>(ui, [] { TBMyCenter::CloseMyCenter(); }));
}

}  // namespace

TBMyCenter::TBMyCenter() : TBBaseImmediateModuleProxy(ModuleKey) {}

void TBMyCenter::Initialize() {
    State().initialized = true;
    TBBaseImmediateModuleProxy::Initialize();
}

void TBMyCenter::Launch() {
    LoadMyCenter();
    TBBaseImmediateModuleProxy::Launch();
}

void TBMyCenter::LoadMyCenter() {
    auto& state = State();
    if (!state.initialized || state.loaded) return;
    state.loaded = true;
    state.buttonShowing = false;
    // The screen's labels are localised from the module's texts once they have been read.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey);
    CreateScreen();
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesCanEnable>().Publish();
}

void TBMyCenter::UnloadMyCenter() {
    auto& state = State();
    if (!state.loaded) return;
    state.loaded = false;
    state.buttonShowing = false;
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllServicesDisabled>().Publish();
    if (state.ui) state.ui->Dispose();
    state.ui.reset();
    if (state.showing) {
        state.showing = false;
        ReportOnScreen(false);
    }
}

bool TBMyCenter::IsLoaded() { return State().loaded; }

bool TBMyCenter::TryOpenMyCenter() {
    auto& state = State();
    if (!state.loaded || state.showing || state.gateOpen || Base::TBBase::IsOnScreen()) return false;
    state.gateOpen = true;
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback(HandleOnOpenGateClosed), OpenButtonAccessPoint);
    return true;
}

void TBMyCenter::CloseMyCenter() {
    auto& state = State();
    if (!state.showing) return;
    state.showing = false;
    if (state.ui) state.ui->HideFullScreenOverlay();
    Base::TBLogger::Log(ModuleKey, "My center closed.");
    ReportOnScreen(false);
}

void TBMyCenter::ShowMyCenter() { ToggleOpenButton(true, true); }
void TBMyCenter::ShowMyCenterInstantly() { ToggleOpenButton(true, false); }
void TBMyCenter::HideMyCenter() { ToggleOpenButton(false, true); }
void TBMyCenter::HideMyCenterInstantly() { ToggleOpenButton(false, false); }
bool TBMyCenter::IsOpenButtonShowing() { return State().buttonShowing; }

TBMyCenterUI* TBMyCenter::UI() { return State().ui.get(); }

bool TBMyCenter::IsShowing() {
    const auto& state = State();
    return state.loaded && state.showing;
}

}  // namespace TB::MyCenter
