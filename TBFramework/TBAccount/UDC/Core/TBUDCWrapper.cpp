/*
 * Does the shared part of setting up the phone-login SDK: it creates a listener object that
 * survives scene loads, relays its nine events to the wrapper's own, and writes the two
 * configuration texts as JSON. A platform wrapper runs this Initialize first and then hands both
 * texts to its SDK. Users of the wrapper subscribe to its events and need not know the listener.
 */
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapper.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/UDC/Data/TBUDCConfigData.h"
#include "TBFramework/TBAccount/UDC/TBUDCListener.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/GameObject.h"

namespace TB::Account::UDC::Core {
namespace {

constexpr const char* LogTag = "TBUDCWrapper";
// The maker's terms-of-service page, handed to the SDK for its own screens.
constexpr const char* TermsOfServiceUrl = "https://www.tobrik.com/terms-of-service";

// Forwards one listener event to the wrapper's event of the same meaning.
template <class... Args>
void Relay(engine::Event<Args...>& from, engine::Event<Args...>& to) {
    // The target event is captured by reference, not copied, so handlers added to the wrapper
    // after Initialize are reached too.
    from.Add(engine::Delegate<void(Args...)>([&to](Args... args) { to.Invoke(args...); }));
}

}  // namespace

TBUDCWrapper::~TBUDCWrapper() = default;

bool TBUDCWrapper::IsTestMode() {
    auto* testMode = Base::TBBaseTestMode::Instance();
    // With no test mode object the result is false, and so is EnableTestMode in the SDK's
    // configuration.
    return testMode && testMode->TierType() == Base::TBBaseTestModeTierType::Staging;
}

void TBUDCWrapper::Initialize() {
    auto* object = engine::GameObject::Create(TBUDCListener::ObjectName);
    engine::DontDestroyOnLoad(object);
    auto* listener = object->AddComponent<TBUDCListener>();
    _udcListener = listener;
    // The relays are in place before a platform wrapper starts its SDK, so an early answer, such
    // as the one-click login being initialised, still reaches the wrapper's events.
    Relay(listener->OnGetValidationCodeFailed, OnGetValidationCodeFailed);
    Relay(listener->OnGetValidationCodeSucceed, OnGetValidationCodeSucceed);
    Relay(listener->OnValidationCodeLoginFailed, OnValidationCodeLoginFailed);
    Relay(listener->OnValidationCodeLoginSucceed, OnValidationCodeLoginSucceed);
    Relay(listener->OnGetMaskPhoneInfoFailed, OnGetMaskPhoneInfoFailed);
    Relay(listener->OnGetMaskPhoneInfoSucceed, OnGetMaskPhoneInfoSucceed);
    Relay(listener->OnComAuthLogInFailed, OnComAuthLogInFailed);
    Relay(listener->OnComAuthLogInSucceed, OnComAuthLogInSucceed);
    Relay(listener->OnOneClickLoginInitialized, OnOneClickLoginInitialized);

    Data::TBUDCListenerCallbackConfigData listenerConfig;
    // The name is read from the created object, so the callback text names the very object that
    // carries the listener.
    listenerConfig.ListenerNameKey = object->name();
    _listenerCallbackConfigJson = engine::Json::ToJson(listenerConfig);

    Data::TBUDCInitializeConfigData initializeConfig;
    initializeConfig.ClientId = TBAccount::UdcClientId();
    initializeConfig.EnableTestMode = IsTestMode();
    initializeConfig.PrivacyPolicy = Base::TBPrivacyPolicy::GetURL();
    initializeConfig.TermsOfService = TermsOfServiceUrl;
    _udcInitializeConfigJson = engine::Json::ToJson(initializeConfig);

    Account::Core::TBAccountLogger::Log(LogTag, "UDC Initialize Config Json:" + _udcInitializeConfigJson);
    Account::Core::TBAccountLogger::Log(LogTag, "UDC Listener Callback Config Json:" + _listenerCallbackConfigJson);
}

}  // namespace TB::Account::UDC::Core
