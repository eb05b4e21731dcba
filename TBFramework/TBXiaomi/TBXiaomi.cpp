/*
 * Runs the Xiaomi module, from handing its configuration to the native SDK to passing the answers
 * on. Requests leave through CallNative, and answers come back as named messages to a listener
 * object, whose events the module forwards to the proxy. Initialize must run first, as sign-in and
 * launch do nothing before it. In the editor no native call is made and success is reported
 * directly. The contact-us service follows once the module's language has loaded.
 */
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "TBFramework/TBXiaomi/TBXiaomiLanguageTextSnippet.h"
#include "TBFramework/TBXiaomi/TBXiaomiModuleVersionInformation.h"

#include <exception>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"
#include "TBFramework/TBXiaomi/TBXiaomiContactUsService.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "sdk/xiaomi/XiaomiNative.h"

namespace TB::Xiaomi {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;

// The current pointer does not own its module: it refers either to the fallback below or to a
// module owned elsewhere.
struct Instances {
    TBXiaomi* current = nullptr;
    std::unique_ptr<TBXiaomi> fallback;  // made on first use, before the manager's
};

Instances& State() {
    static Instances state;
    static const engine::StaticStateReset reset("TB::Xiaomi::TBXiaomi", [] {
        // Destroying the fallback runs ~TBXiaomi, which reads this state again, so the state must
        // still be usable here. The line after it also clears a pointer to a module that is not
        // the fallback.
        state.fallback.reset();
        state.current = nullptr;
    });
    return state;
}

void Log(const std::string& message) { TBXiaomiLogger::Log(TBXiaomi::CLASS_NAME, message); }

TBBaseXiaomiProxy* Proxy() { return TBBaseXiaomiProxy::Instance(); }

// Takes the arguments twice: typed values for the Java call and plain texts for the other
// platforms. Both lists must describe the same call in the same order. Standard exceptions end
// here as a log entry, so callers get no sign of failure.
void CallNative(const std::string& method, const std::vector<android::AndroidValue>& args, const std::vector<std::string>& texts) {
    try {
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            android::AndroidJavaClass(TBXiaomiSDKHelper::XiaomiSDKManagerJavaClassName).CallStaticValue(method, args);
        } else {
            sdk::xiaomi::XiaomiNative::CallStatic(method, texts);
        }
    } catch (const std::exception& exception) {
        TBXiaomiLogger::LogError(TBXiaomi::CLASS_NAME, method + " failed: " + exception.what());
    }
}

}  // namespace

// Fills in just the id and key. The receiver and method names keep their defaults from
// TBXiaomiConfig, which the listener's constructor uses too.
std::string TBXiaomiConfigManager::GetXiaomiConfig() {
    const auto& settings = Base::TBBase::RuntimeCoreDataIfAny().xiaomiInformationData;
    TBXiaomiConfig config;
    config.AppID = settings.appID;
    config.AppKey = settings.appKey;
    return engine::Json::ToJson(config);
}

void TBXiaomiSDKHelper::Initialize(const std::string& configJson, bool testModeEnabled) {
    CallNative(XiaomiSDKManager_Initialize_MethodName, {configJson, testModeEnabled}, {configJson, testModeEnabled ? "true" : "false"});
}

void TBXiaomiSDKHelper::SignIn() { CallNative(XiaomiSDKManager_SignIn_MethodName, {}, {}); }

void TBXiaomiLogger::Log(const std::string& name, const std::string& message) {
    Base::TBLogger::Log("<color=#FF4500>" + name + "</color>", message);
}

void TBXiaomiLogger::LogError(const std::string& name, const std::string& message) {
    Base::TBLogger::LogError("<color=#FF4500>" + name + "</color>", "<color=red>" + message + "</color>");
}

// Registers its handlers under the names of a default TBXiaomiConfig, the same defaults that are
// sent to the native side. Changing a name anywhere but in that struct would leave answers without
// a handler.
TBXiaomiListener::TBXiaomiListener() {
    const TBXiaomiConfig names;
    RegisterMessageHandler(names.LogMethodName, [](const std::string& text) { TBXiaomiLogger::Log(CLASS_NAME, text); });
    const std::pair<std::string, engine::Event<std::string>*> answers[] = {
        {names.InitializeSuccessCallbackMethodName, &OnSDKInitializeSuccess},
        {names.InitializeFailedCallbackMethodName, &OnSDKInitializeFailed},
        {names.SignInSuccessCallbackMethodName, &OnSignInSuccess},
        {names.SignInFailedCallbackMethodName, &OnSignInFailed},
    };
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& answer : answers) {
        // Points to a member of this listener, so the handler must not be called after the
        // listener is gone.
        auto* event = answer.second;
        RegisterMessageHandler(answer.first, [event](const std::string& text) { event->Invoke(text); });
    }
}

// --- module ---

TBXiaomi::TBXiaomi() = default;

TBXiaomi::~TBXiaomi() {
    // The listener's sign-in handlers hold a pointer to this module, so its object is destroyed
    // along with it. There is no listener if Initialize never ran.
    if (auto* listener = _listener.get()) engine::Destroy(listener->gameObject());
    // A module initialised later may have taken the place already, and it must then stay current.
    if (State().current == this) State().current = nullptr;
}

// The fallback is not initialised here, so SignIn on it returns without effect until someone
// initialises it. A reference obtained earlier does not follow a later change of the current
// module, so call this afresh for each use.
TBXiaomi& TBXiaomi::Instance() {
    auto& state = State();
    if (!state.current) {
        state.fallback = std::make_unique<TBXiaomi>();
        state.current = state.fallback.get();
    }
    return *state.current;
}

// Works once per module. The handlers are added before the SDK is started, because an answer could
// otherwise arrive, or be raised directly in the editor, with nobody listening.
void TBXiaomi::Initialize() {
    if (_isInitialized) return;
    State().current = this;
    _isInitialized = true;

    auto* object = engine::GameObject::Create(TBXiaomiListener::CLASS_NAME);
    engine::DontDestroyOnLoad(object);
    auto* listener = object->AddComponent<TBXiaomiListener>();
    _listener = listener;
    listener->OnSDKInitializeSuccess.Add([](const std::string&) {
        Log("Xiaomi SDK Initialize Success");
        if (auto* proxy = Proxy()) proxy->SendOnSDKInitializedEvent(true, "");
    });
    listener->OnSDKInitializeFailed.Add([](const std::string& reason) {
        Log("Xiaomi SDK Initialize Failed " + reason);
        if (auto* proxy = Proxy()) proxy->SendOnSDKInitializedEvent(false, reason);
    });
    listener->OnSignInSuccess.Add([this](const std::string& data) {
        // The data carries the user's credential.
        Log("Xiaomi SDK SignIn Success");
        // Cleared before the proxy's event, so that its subscribers already find the sign-in off
        // screen. The failure handler keeps the same order.
        _isModuleOnScreen = false;
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent(data, true);
    });
    listener->OnSignInFailed.Add([this](const std::string& reason) {
        Log("Xiaomi SDK SignIn Failed " + reason);
        _isModuleOnScreen = false;
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent(reason, false);
    });

    if (engine::Application::isEditor()) {
        listener->OnSDKInitializeSuccess.Invoke("");
    } else {
        // Announced before the native call, so the start event precedes any answer to it.
        if (auto* proxy = Proxy()) proxy->SendOnStartSDKInitializeEvent();
        auto* testMode = Base::TBBaseTestMode::Instance();
        TBXiaomiSDKHelper::Initialize(TBXiaomiConfigManager::GetXiaomiConfig(), testMode && testMode->IsEnabled());
    }
    // The language may finish loading after this module has been destroyed. The weak pointer
    // expires with the module, and the callback tests it before it touches any member.
    std::weak_ptr<bool> alive = _alive;
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [this, alive] {
        if (alive.expired()) return;
        // Until this point ContactUsService() returns null. The module reports itself initialised
        // after the service exists, whatever the state of the SDK's own answer.
        _contactUsService = std::make_unique<TBXiaomiContactUsService>();
        _contactUsService->OnOverlayOpen.Add([this] { _isOverlayOpen = true; });
        _contactUsService->OnOverlayClose.Add([this] { _isOverlayOpen = false; });
        TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleInitializedEvent>().Publish(ModuleKey);
    });
}

void TBXiaomi::Launch() {
    if (_isInitialized) TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleLaunchedEvent>().Publish(ModuleKey);
}

// In the editor this answers at once with success and empty data, and the on-screen flag is left
// alone.
void TBXiaomi::SignIn() {
    if (!_isInitialized) return;
    if (engine::Application::isEditor()) {
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent("", true);
        return;
    }
    // Set before the call, since an answer that arrives during it clears the flag and would
    // otherwise be overwritten.
    _isModuleOnScreen = true;
    TBXiaomiSDKHelper::SignIn();
}

}  // namespace TB::Xiaomi
