#include "TBFramework/diagnostics/TBDiagnostics.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace TB::Diagnostics {
namespace {

struct DiagnosticsState {
    bool initialized = false;
    bool enabled = false;
    std::vector<IProvideDiagnostics*> providers;
};

DiagnosticsState& State() {
    static DiagnosticsState state;
    static const engine::StaticStateReset reset("TB::Diagnostics::TBDiagnostics", [] { State() = DiagnosticsState{}; });
    return state;
}

}  // namespace

void TBDiagnostics::Initialize() { State().initialized = true; }

bool TBDiagnostics::IsEnabled() { return State().enabled; }

void TBDiagnostics::SetEnabled(bool enabled) {
    auto& state = State();
    const bool starting = enabled && !state.enabled;
    state.enabled = enabled;
    if (starting) {
        for (auto* provider : state.providers) provider->StartDiagnose();
    }
}

void TBDiagnostics::AddDiagnosticsProvider(IProvideDiagnostics* provider) {
    auto& state = State();
    if (!provider || std::find(state.providers.begin(), state.providers.end(), provider) != state.providers.end()) return;
    state.providers.push_back(provider);
    if (state.enabled) provider->StartDiagnose();
}

void TBDiagnostics::RemoveDiagnosticsProvider(IProvideDiagnostics* provider) { std::erase(State().providers, provider); }

const std::vector<IProvideDiagnostics*>& TBDiagnostics::Providers() { return State().providers; }

}  // namespace TB::Diagnostics
