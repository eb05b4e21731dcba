/*
 * Owns the analytics services and joins them to the framework. Initialize registers this object as
 * the one Instance() returns, starts the services the runtime data switches on and sorts them into
 * local and remote opt-out lists for the privacy controller. It then subscribes to the game data
 * event, whose handler starts the collector, tells SensorsData and, outside China or in test mode,
 * lets the privacy controller act. Until Initialize has run, Instance() hands out a stand-by
 * object kept in the same static state.
 */
#include "TBFramework/TBAnalytics/TBAnalytics.h"

#include <memory>

#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSessionTracker.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "engine/analytics/DataPrivacy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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
    // The game data handler unsubscribes itself and clears this flag, so the destructor has to do
    // it only when that event has not come yet.
    if (_listeningForGameData) {
        TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Unsubscribe(
            engine::Bind(this, &TBAnalytics::InitializeSDKManagersWithBackendData));
    }
    if (_sessionTracker) engine::Destroy(_sessionTracker->gameObject());
    auto& state = State();
    // Destroying a stand-by must not clear the pointer to a registered module, hence the
    // comparison.
    if (state.instance == this) state.instance = nullptr;
}

TBAnalytics& TBAnalytics::Instance() {
    auto& state = State();
    // A registered module wins over a stand-by. A reference taken before Initialize still points
    // at the stand-by, so callers should ask again and not keep it.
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

void TBAnalytics::Initialize() { Initialize(Base::TBBase::RuntimeCoreDataIfAny()); }

void TBAnalytics::Initialize(const Base::TBBaseRuntimeCoreData& data) {
    // Registered before the services start, so code that calls Instance() during their setup
    // reaches this object and not the stand-by.
    State().instance = this;
    _isInitialized = true;
    const auto& record = data.analyticsInformationData;
    TBAnalyticsLogger::Log(ClassName, "Version: " + record.version);
    _privacyController = std::make_unique<TBAnalyticsPrivacyController>();

    // Both lists hold plain pointers to managers that are members of this object; the privacy
    // controller does not own them.
    std::vector<ILocalOptOutable*> local;
    std::vector<IRemoteOptOutable*> remote;
    if (record.engineAnalyticsEnabled) {
        _engineAnalytics.Initialize();
        local.push_back(&_engineAnalytics);
    }
    if (record.appsFlyerEnabled) {
        _appsFlyer.Initialize(record);
        remote.push_back(&_appsFlyer);
    }
    if (record.mixpanelEnable) {
        _mixpanel.Initialize(record);
        remote.push_back(&_mixpanel);
    }
    if (record.firebaseEnabled) {
        _firebase.Initialize();
        local.push_back(&_firebase);
    }
    if (record.sensorsDataEnabled) {
        _sensorsData.Initialize(data);
        remote.push_back(&_sensorsData);
    }
    // Must come before the IsAnalyticsEnabled test below, because this call reads the stored
    // preference.
    _privacyController->Initialize(std::move(local), std::move(remote));

    if (_privacyController->IsAnalyticsEnabled() && engine::Application::isPlaying()) {
        auto* go = engine::GameObject::Create(TBAnalyticsSessionTracker::ClassName);
        _sessionTracker = go->AddComponent<TBAnalyticsSessionTracker>();
        _sessionTracker->Initialize();
    }
    TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Subscribe(
        engine::Bind(this, &TBAnalytics::InitializeSDKManagersWithBackendData));
    _listeningForGameData = true;

    // The initialised event is published by the language loader's callback, not by Initialize
    // itself.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [] {
        TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Publish(ModuleKey);
    });
}

void TBAnalytics::InitializeSDKManagersWithBackendData() {
    // Unsubscribing first makes this a one-time step: later game data events do not start the
    // collector again.
    TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Unsubscribe(
        engine::Bind(this, &TBAnalytics::InitializeSDKManagersWithBackendData));
    _listeningForGameData = false;
    // The region address is known now: the events held for the collector can go.
    TBAnalyticsCollector::Instance().Start();
    _sensorsData.HandleOnBackendDataReceived();
    // The engine vendor's privacy service is served beside the maker's backend here.
    if (engine::DataPrivacy::ServiceAddress().empty()) engine::DataPrivacy::SetServiceAddress(Base::TBBaseUIS::GetRegionBasedUrl());
    auto* base = Base::TBBase::Current();
    // Without a framework root this is false and the opt-out step goes ahead. With country code CN
    // it runs only in test mode.
    const bool china = base && base->RuntimeCoreData().gameInformationData.countryCode == Base::TBBaseCountryCode::CN;
    if (!china || Base::TBBaseTestMode::Instance()->IsEnabled()) _privacyController->DoOnBackendDataReceived();
}

void TBAnalytics::Launch() { TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(ModuleKey); }

void TBAnalytics::TryOptOut() {
    // There is no controller before Initialize, for example on the stand-by, and the call then
    // does nothing.
    if (_privacyController) _privacyController->TryOptOut();
}

}  // namespace TB::Analytics
