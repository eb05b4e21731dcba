#include "TBFramework/TBBase/TBBase.h"

#include <optional>

#include "TBFramework/TBBase/AppGroup/TBBaseAppGroupManager.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"
#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseHuaweiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBasePushNotificationsProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseStarterProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseWeChatProxyManager.h"
#include "TBFramework/TBBase/Facades/TBBaseXiaomiProxyManager.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/Modules/TBBaseModuleProxyManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseActionCleaner.h"
#include "TBFramework/testmode/TBBaseConsoleCommands.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/Application.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

using namespace EventAggregator;

TBBase* TBBase::_instance = nullptr;

TBBase::TBBase() : _runtimeCoreData(std::make_unique<TBBaseRuntimeCoreData>()) {}

// A teardown that frees the object without its OnDestroy must not leave Current pointing at it.
TBBase::~TBBase() {
    if (_instance == this) _instance = nullptr;
}

TBBase* TBBase::Instance() {
    static const engine::StaticStateReset reset("TB::Base::TBBase", [] { _instance = nullptr; });
    if (!_instance && engine::Application::isPlaying()) {
        auto* go = engine::GameObject::Create("TBBase");
        _instance = go->AddComponent<TBBase>();
        _instance->Initialize();
        engine::DontDestroyOnLoad(go);
    }
    return _instance;
}

bool TBBase::IsOnScreen() {
    if (!_instance || !_instance->_moduleProxyManager) return false;
    return _instance->_moduleProxyManager->IsAnyModuleOnScreen();
}

bool TBBase::LogCurrentModuleOnScreen() {
    if (!_instance || !_instance->_moduleProxyManager) return false;
    return _instance->_moduleProxyManager->LogCurrentModuleOnScreen();
}

void TBBase::TryAutoInitializeModules() {
    TBBase* root = Instance();
    if (!root) return;
    if (root->RuntimeCoreData().baseInformationData.killPrivacyPolicy) {
        TBLogger::Log(ClassName, "Kill Privacy Policy Popup is ON");
        root->_moduleProxyManager->TryInitializeModules();
        return;
    }
    TBBaseLegalAgreementManager::Instance().Initialize();
    TBLogger::Log(ClassName, "TryAutoInitializeModules | HandleLegalCheck... ");
    TBBaseLegalAgreementManager::HandleLegalCheck(
        [](TBBaseLegalAgreementStatus status) {
            if (_instance) _instance->HandleOnLegalCheckComplete(status);
        });
}

void TBBase::HandleOnLegalCheckComplete(TBBaseLegalAgreementStatus status) {
    switch (status) {
        case TBBaseLegalAgreementStatus::None:
            TBLogger::LogError(ClassName, engine::Format("Legal Checked status = {0}", ToString(status)));
            break;
        case TBBaseLegalAgreementStatus::Decline:
            TBLogger::Log(ClassName, engine::Format("Start to exclude modules | Legal Checked status = {0}", ToString(status)));
            _moduleProxyManager->ExcludeModulesByName(TBPrivacyPolicyDataHelper::ExcludedModules());
            break;
        case TBBaseLegalAgreementStatus::Accepted:
        case TBBaseLegalAgreementStatus::NoNeeded:
            TBLogger::Log(ClassName, engine::Format("Legal Checked status = {0}", ToString(status)));
            break;
    }
    _moduleProxyManager->TryInitializeModules();
}

namespace {

// One step of the start. A step that throws (a local file it could not read, no memory) is logged
// and left with its defaults, and the start goes on: the root is always built whole, module
// manager included, so nothing later meets a half-built framework.
template <class F>
void StartStep(std::string_view step, F&& run) {
    try {
        run();
    } catch (...) {
        TBLogger::LogError(TBBase::LogTag, engine::Format("{0} failed during initialization ({1}); continuing without it.",
                                                          step, engine::Debug::Describe(std::current_exception())));
    }
}

}  // namespace

const TBBaseRuntimeCoreData& TBBase::RuntimeCoreDataIfAny() {
    static const TBBaseRuntimeCoreData none;
    static std::optional<TBBaseRuntimeCoreData> beforeTheStart;
    static const engine::StaticStateReset reset("TB::Base::TBBase::RuntimeCoreDataIfAny", [] { beforeTheStart.reset(); });
    if (_instance) return *_instance->_runtimeCoreData;
    if (!engine::Application::isPlaying()) return none;
    if (!beforeTheStart) {
        beforeTheStart.emplace();
        try {
            *beforeTheStart = TBBaseData().GetRuntimeCoreData();
        } catch (...) {
            TBLogger::LogError(LogTag, engine::Format("Reading the runtime core data before the start failed ({0}); the "
                                                      "defaults are used.",
                                                      engine::Debug::Describe(std::current_exception())));
        }
    }
    return *beforeTheStart;
}

void TBBase::Initialize() {
    TBLogger::Log(LogTag, "Initializing!");
    StartStep("TBBaseConsoleCommands", [] { TBBaseConsoleCommands::Initialize(); });

    StartStep("TBBaseData", [this] {
        _baseData = std::make_unique<TBBaseData>();
        *_runtimeCoreData = _baseData->GetRuntimeCoreData();
    });
    TBBaseUIS::SetCoreDataSource([] { return _instance ? &_instance->RuntimeCoreData() : nullptr; });

    StartStep("TBBaseTestMode", [this] {
        auto* testMode = TBBaseTestMode::Instance();
        testMode->OnTestModeToggled.Add(engine::Bind(this, &TBBase::HandleOnTestModeToggled));
        testMode->OnTestModeHidden.Add(engine::Bind(this, &TBBase::HandleOnTestModeHidden));
        testMode->Initialize();
    });

    StartStep("TBBaseAppGroupManager", [] { TBBaseAppGroupManager::Instance().Initialize(); });
    StartStep("TBBaseConnectionManager", [] { TBBaseConnectionManager::Instance().Initialize(); });
    StartStep("TBDeepLinker", [] { Utilities::DeepLinker::TBDeepLinker::Instance().Initialize(); });

    StartStep("TBBaseStarterProxyManager", [] { TBBaseStarterProxyManager::Instance().Initialize(); });
    StartStep("TBGameSettingsProxyManager", [] { TBGameSettingsProxyManager::Instance().Initialize(); });
    StartStep("TBBaseAccountProxyManager", [] { TBBaseAccountProxyManager::Instance().Initialize(); });
    StartStep("TBBaseHuaweiProxyManager", [] { TBBaseHuaweiProxyManager::Instance().Initialize(); });
    StartStep("TBBasePushNotificationsProxyManager", [] { TBBasePushNotificationsProxyManager::Instance().Initialize(); });
    StartStep("TBBaseWeChatProxyManager", [] { TBBaseWeChatProxyManager::Instance().Initialize(); });
    StartStep("TBBaseXiaomiProxyManager", [] { TBBaseXiaomiProxyManager::Instance().Initialize(); });

    StartStep("TBBaseLanguageManager", [] { TBBaseLanguageManager::Instance().LoadModuleLanguage(ClassName); });

    StartStep("TBParentsLockManager", [this] {
        _parentsLockManager = std::make_unique<TBParentsLockManager>();
        _parentsLockManager->Initialize();
    });

    auto* fetcher = TBBaseDataFetcher::Instance();
    fetcher->OnDataFetchComplete.Add(engine::Bind(this, &TBBase::HandleOnDataFetchComplete));
    fetcher->OnDataFetchFailure.Add(engine::Bind(this, &TBBase::HandleOnDataFetchFailure));

    _moduleProxyManager = std::make_unique<TBBaseModuleProxyManager>(*_runtimeCoreData);
    _moduleProxyManager->OnModuleOnScreen.Add(engine::Bind(this, &TBBase::HandleOnModuleOnScreen));
    _moduleProxyManager->OnAllModulesInitialized.Add(engine::Bind(this, &TBBase::HandleOnAllModulesInitialized));
    _moduleProxyManager->OnAllModulesLaunched.Add(engine::Bind(this, &TBBase::HandleOnAllModulesLaunched));
    TBLogger::Log(LogTag, "Initialization complete.");
}

void TBBase::HandleOnAllModulesInitialized() {
    TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Subscribe(
        engine::Bind(this, &TBBase::HandleOnDataReFetchRequested));
    TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Publish();
    OnUtilitiesAndModulesInitialized.Invoke();
    TryFetchData();
}

void TBBase::TryFetchData() {
    TBLogger::Log(LogTag, "Trying to fetch the data.");
    const auto state = TBBaseDataFetcher::Instance()->State();
    if (state == TBBaseDataFetcherState::Fetching || state == TBBaseDataFetcherState::Retrying ||
        state == TBBaseDataFetcherState::Completed) {
        TBLogger::Log(LogTag, "Data is already present or is being fetched now.");
        return;
    }
    FetchData(false);
}

void TBBase::HandleOnDataReFetchRequested() {
    TBLogger::Log(LogTag, "Refetch data request received.");
    FetchData(true);
}

void TBBase::FetchData(bool isForced) {
    const bool declined = TBBaseLegalAgreementManager::HasDeclinedAgreement();
    if (!_runtimeCoreData->baseInformationData.killOutgoingTraffic && !declined) {
        TBLogger::Log(LogTag, "Starting the data fetch.");
        TBBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Publish();
        TBBaseDataFetcher::Instance()->FetchData(isForced);
        return;
    }
    TBLogger::Log(LogTag, engine::Format("Outgoing traffic is not allowed. Data fetching will not start. | "
                                         "HasDeclinedAgreement = {0}",
                                         declined));
    TBBaseEventAggregator::GetEvent<OnDataFetchNotAllowedEvent>().Publish();
}

void TBBase::HandleOnDataFetchComplete(std::string json) {
    _dataFetcherJson = json;
    TBLogger::Log(LogTag, "Fetching the data complete.\n" + _dataFetcherJson);
    TBBaseEventAggregator::GetEvent<OnDataFetchedEvent>().Publish();
    TBModulesDataServices::ParseAndSendToModules(std::move(json));
}

void TBBase::HandleOnDataFetchFailure(int errorCode) {
    TBLogger::Log(LogTag, "Announcing the data fetch failure.");
    TBBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Publish(errorCode);
}

void TBBase::LaunchUtilitiesAndModules() {
    TBLogger::Log(LogTag, "Launching utilities and modules.");
    TBBaseEventAggregator::GetEvent<OnUtilitiesAndModulesLaunchStartingEvent>().Publish();
    _moduleProxyManager->LaunchEnabledModules();
}

void TBBase::HandleOnAllModulesLaunched() {
    TBLogger::Log(LogTag, "Utilities and modules launched.");
    Utilities::DeepLinker::TBDeepLinker::Instance().TryToRunAccessPoint();
    TBBaseEventAggregator::GetEvent<OnUtilitiesAndModulesLaunchedEvent>().Publish();
    TBBaseActionCleaner::CleanAction(OnUtilitiesAndModulesLaunched);
    OnUtilitiesAndModulesLaunched.Invoke();
}

void TBBase::HandleOnModuleOnScreen(std::string moduleKey, bool isOnScreen) {
    TBLogger::Log(LogTag, "Module with a key " + moduleKey + " is " + (isOnScreen ? "" : "not") + " on screen.");
    TBBaseActionCleaner::CleanAction(OnIsOnScreen);
    OnIsOnScreen.Invoke(moduleKey, isOnScreen);
}

void TBBase::HandleOnTestModeToggled(bool isEnabled) {
    if (isEnabled) {
        TBConsole::Toggle(true);
        TBLogger::Enable(TBBaseTestMode::ClassName);
        TBLogger::Log(LogTag, "Test mode is enabled.");
    } else {
        TBLogger::Log(LogTag, "Disabling test mode.");
        TBConsole::Toggle(false);
        TBLogger::Disable(TBBaseTestMode::ClassName);
    }
    TBBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Publish(TBBaseTestMode::Instance()->IsEnabled());
}

void TBBase::HandleOnTestModeHidden() {
    TBLogger::Log(LogTag, "Hiding test mode.");
    TBLogger::Disable(TBBaseTestMode::ClassName);
    TBConsole::Toggle(false);
    TBBaseEventAggregator::GetEvent<OnTestModeHiddenEvent>().Publish();
}

void TBBase::OnDestroy() {
    if (_moduleProxyManager) _moduleProxyManager->Dispose();
    if (_instance == this) _instance = nullptr;
}

}  // namespace TB::Base
