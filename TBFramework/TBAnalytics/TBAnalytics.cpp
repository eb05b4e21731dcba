#include "TBFramework/TBAnalytics/TBAnalytics.h"

#include <memory>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::Analytics {

using namespace Base::EventAggregator;

namespace {

constexpr const char* ClassName = "TBAnalytics";

struct AnalyticsState {
    TBAnalytics* instance = nullptr;
    // Made when Instance() is asked for before the framework initialised the module.
    std::unique_ptr<TBAnalytics> standBy;
    bool enabledInBuild = false;
};

AnalyticsState& State() {
    static AnalyticsState state;
    static const engine::StaticStateReset reset("TB::Analytics::TBAnalytics", [] {
        // Forget the registered instance first so the stand-by's destructor finds nothing to clear.
        state.instance = nullptr;
        state.standBy.reset();
        state.enabledInBuild = false;
    });
    return state;
}

}  // namespace

TBAnalytics::~TBAnalytics() {
    auto& state = State();
    if (state.instance == this) state.instance = nullptr;
}

TBAnalytics& TBAnalytics::Instance() {
    auto& state = State();
    if (state.instance) return *state.instance;
    if (state.enabledInBuild) {
        Base::TBLogger::LogWarning(ClassName,
                                   "Module has not been initialized via TBBase. This Instance will not send events.");
    }
    if (!state.standBy) state.standBy = std::make_unique<TBAnalytics>();
    return *state.standBy;
}

void TBAnalytics::SetEnabledInBuild(bool enabled) { State().enabledInBuild = enabled; }

bool TBAnalytics::IsEnabledInBuild() { return State().enabledInBuild; }

void TBAnalytics::Initialize() {
    State().instance = this;
    _engineAnalytics.Initialize();
    _sensorsData.Initialize();
    if (Base::TBBase::RuntimeCoreDataIfAny().analyticsInformationData.mixpanelEnable) _mixpanel.Initialize();
    _isInitialized = true;
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(ModuleKey);
}

void TBAnalytics::Launch() { TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(ModuleKey); }

}  // namespace TB::Analytics
