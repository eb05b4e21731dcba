#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The framework's event classes. "Key" payloads are module keys; data events carry the
// module's section of the backend configuration as JSON text.
namespace TB::Base::EventAggregator {

// Framework life cycle and modules
class OnTestModeToggledEvent : public TBBaseEventBase<bool> {};
class OnTestModeHiddenEvent : public TBBaseEventBase<> {};
class OnAllModulesInitializedEvent : public TBBaseEventBase<> {};
class OnUtilitiesAndModulesLaunchStartingEvent : public TBBaseEventBase<> {};
class OnUtilitiesAndModulesLaunchedEvent : public TBBaseEventBase<> {};
class OnModuleInitializedEvent : public TBBaseEventBase<std::string> {};
class OnModuleLaunchedEvent : public TBBaseEventBase<std::string> {};
class OnModuleOnScreenEvent : public TBBaseEventBase<std::string, bool> {};
class OnModuleScreenRequestEvent : public TBBaseEventBase<std::string> {};
class OnModuleScreenGrantedEvent : public TBBaseEventBase<std::string> {};
class OnModuleScreenDeniedEvent : public TBBaseEventBase<std::string> {};

// Backend data
class OnDataFetchStartedEvent : public TBBaseEventBase<> {};
class OnDataFetchNotAllowedEvent : public TBBaseEventBase<> {};
class OnDataFetchFailureEvent : public TBBaseEventBase<int> {};
class OnDataReFetchRequestedEvent : public TBBaseEventBase<> {};
class OnDataFetchedEvent : public TBBaseEventBase<> {};
class OnGameDataReceivedEvent : public TBBaseEventBase<> {};
class OnCustomGameReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnMyCenterDataReceivedEvent : public TBBaseEventBase<std::string> {};
class OnCPReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnCP3ReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnAccountReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnUpdaterReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnWeChatReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnReferralReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnHuaweiReceiveDataEvent : public TBBaseEventBase<std::string> {};
class OnParentsLockDataEvent : public TBBaseEventBase<std::string> {};
class OnAllDataReceivedEvent : public TBBaseEventBase<> {};

// Asks the game-settings module to switch a sound setting on or off; it subscribes to both.
class OnGameSettingShouldEnable : public TBBaseEventBase<TBGameSettingsProxySetting> {};
class OnGameSettingShouldDisable : public TBBaseEventBase<TBGameSettingsProxySetting> {};

// Parents' center services: service name, menu order, the button's content
class OnPrimaryServiceInitialized : public TBBaseEventBase<std::string, int, engine::Ref<engine::GameObject>> {};
class OnSecondaryServiceInitialized : public TBBaseEventBase<std::string, int, engine::Ref<engine::GameObject>, std::function<void()>> {};
class OnCustomSecondaryServiceInitialized : public TBBaseEventBase<std::string, int, engine::Ref<engine::GameObject>> {};
class OnServiceRemovalRequested : public TBBaseEventBase<std::string> {};
class OnServiceOpened : public TBBaseEventBase<std::string> {};
class OnServiceClosed : public TBBaseEventBase<std::string> {};
class OnServicesCanLoad : public TBBaseEventBase<> {};
class OnServicesCanUnload : public TBBaseEventBase<> {};
class OnAllServicesCanEnable : public TBBaseEventBase<> {};
class OnAllServicesDisabled : public TBBaseEventBase<> {};

// Account binding with a social app; the first value is the SDK key ("WeChat"). No account token
// travels on the bus: a social module that must send one takes it from the account facade
// (TBBaseAccountProxyManager::GetAccountToken) when it handles the request.
class OnAccountBindingEnabled : public TBBaseEventBase<std::string, std::map<std::string, std::string>> {};
class OnAccountBindingStatusRequested : public TBBaseEventBase<std::string> {};
class OnAccountBindingStatusUpdated : public TBBaseEventBase<std::string, bool> {};
class OnAccountBindingQRCodeDataRequested : public TBBaseEventBase<std::string> {};
class OnAccountBindingQRCodeDataLoaded : public TBBaseEventBase<std::string, int64_t, std::vector<uint8_t>> {};
class OnAccountBindingScanQRCodeTimeLimitationDataLoaded : public TBBaseEventBase<std::string, int, int> {};
class OnAccountBindingQRCodeDataRequestFailed : public TBBaseEventBase<std::string> {};
class OnAccountBindingRequested : public TBBaseEventBase<std::string> {};
class OnAccountBindingSDKNotInstalled : public TBBaseEventBase<std::string> {};
class OnAccountBindingComplete : public TBBaseEventBase<std::string, bool, std::string> {};
class OnAccountBindingCanceled : public TBBaseEventBase<std::string> {};
class OnAccountUnBindingRequested : public TBBaseEventBase<std::string> {};
class OnAccountUnBindingComplete : public TBBaseEventBase<std::string, bool> {};
class OnAccountOpenSocialAppRequested : public TBBaseEventBase<std::string> {};

}  // namespace TB::Base::EventAggregator
