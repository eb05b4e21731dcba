/*
 * Passes the starter's events, and the news that the modules have initialised, on to listeners
 * that know only the proxy. Initialize registers with the starter if it is present and otherwise
 * waits for its loaded event. Handlers are removed with a freshly made binding, which depends on
 * bindings of the same object and method comparing equal.
 */
#include "TBFramework/starter/TBStarterProxy.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/starter/TBStarter.h"
#include "engine/core/StaticState.h"

namespace TB::Starter2::Core {
namespace {

using namespace Base::EventAggregator;

// Held in a function so that the pointer exists at first use, whatever the order of static
// initialisation; the reset returns it to null.
TBStarterProxy*& Current() {
    static TBStarterProxy* current = nullptr;
    static const engine::StaticStateReset reset("TB::Starter2::Core::TBStarterProxy", [] { current = nullptr; });
    return current;
}

}  // namespace

TBStarterProxy* TBStarterProxy::Instance() { return Current(); }

// Covers whichever stage the proxy has reached: waiting for a starter, registered with one, or
// past the start of the release.
TBStarterProxy::~TBStarterProxy() {
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBStarterProxy::HandleOnAllModulesInitialized));
    TBStarter::OnStarterLoaded().Remove(engine::Bind(this, &TBStarterProxy::HandleOnStarterLoaded));
    if (auto* starter = TBStarter::Instance()) {
        starter->OnReleaseStart.Remove(engine::Bind(this, &TBStarterProxy::HandleOnReleaseStart));
        starter->OnIntroComplete.Remove(engine::Bind(this, &TBStarterProxy::HandleOnIntroComplete));
    }
    TBStarter::RemoveOnReleaseComplete(engine::Bind(this, &TBStarterProxy::HandleOnReleaseComplete));
    // Another proxy may have taken the slot in its own Initialize, so only this one's entry is
    // cleared.
    if (Current() == this) Current() = nullptr;
}

void TBStarterProxy::Initialize() {
    Current() = this;
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Subscribe(
        engine::Bind(this, &TBStarterProxy::HandleOnAllModulesInitialized));
    if (TBStarter::IsPresent()) {
        RegisterWithStarter();
    } else {
        TBStarter::OnStarterLoaded().Add(engine::Bind(this, &TBStarterProxy::HandleOnStarterLoaded));
    }
}

bool TBStarterProxy::IsShowingIntro() {
    auto* starter = TBStarter::Instance();
    return starter && starter->IsShowingIntro();
}

void TBStarterProxy::HandleOnStarterLoaded() {
    // Removed on the first call, so a later loaded event does not register the handlers again.
    TBStarter::OnStarterLoaded().Remove(engine::Bind(this, &TBStarterProxy::HandleOnStarterLoaded));
    RegisterWithStarter();
}

void TBStarterProxy::RegisterWithStarter() {
    auto* starter = TBStarter::Instance();
    if (!starter) return;
    starter->OnReleaseStart.Add(engine::Bind(this, &TBStarterProxy::HandleOnReleaseStart));
    starter->OnIntroComplete.Add(engine::Bind(this, &TBStarterProxy::HandleOnIntroComplete));
    TBStarter::AddOnReleaseComplete(engine::Bind(this, &TBStarterProxy::HandleOnReleaseComplete));
}

void TBStarterProxy::HandleOnAllModulesInitialized() {
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBStarterProxy::HandleOnAllModulesInitialized));
    // Set before the event, so a listener that asks IsAllModulesInitialized already gets true, and
    // one that comes too late for the event can still ask.
    _isAllModulesInitialized = true;
    OnAllModulesInitialized.Invoke();
}

void TBStarterProxy::HandleOnReleaseStart() {
    // The starter's handlers go before the relay, so an intro that completes after the release has
    // started is no longer passed on.
    if (auto* starter = TBStarter::Instance()) {
        starter->OnReleaseStart.Remove(engine::Bind(this, &TBStarterProxy::HandleOnReleaseStart));
        starter->OnIntroComplete.Remove(engine::Bind(this, &TBStarterProxy::HandleOnIntroComplete));
    }
    _onReleaseStart.Invoke();
}

void TBStarterProxy::HandleOnReleaseComplete() { OnReleaseComplete.Invoke(); }

}  // namespace TB::Starter2::Core
