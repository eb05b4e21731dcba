/*
 * Starts the Huawei kit through its native class and turns the text messages it sends back into
 * events. Initialize builds the listener, then the account and channel tracker that subscribe to
 * it, and only then calls the kit, so that an early answer finds its subscribers. Account answers
 * go on to TBBaseHuaweiProxy, while the tracker waits for both the kit and the framework before it
 * hands the channel data to analytics. In the editor, immediate success events replace the native
 * start and account calls.
 */
#include "TBFramework/TBHuawei/TBHuawei.h"
#include "TBFramework/TBHuawei/TBHuaweiModuleVersionInformation.h"

#include <exception>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/text/Utf.h"
#include "sdk/huawei/HuaweiNative.h"

namespace TB::Huawei {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;

// Owns the single module. Both statics are made on the first call, so the reset callback that
// destroys the instance is registered once, before an instance can exist.
std::unique_ptr<TBHuawei>& Slot() {
    static std::unique_ptr<TBHuawei> instance;
    static const engine::StaticStateReset reset("TB::Huawei::TBHuawei", [] { instance.reset(); });
    return instance;
}

void Log(const std::string& message) { TBHuaweiLogger::Log(TBHuawei::CLASS_NAME, message); }

TBBaseHuaweiProxy* Proxy() { return TBBaseHuaweiProxy::Instance(); }

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void TBHuaweiLogger::Log(const std::string& name, const std::string& message) {
    Base::TBLogger::Log("<color=maroon>" + name + "</color>", message);
}

void TBHuaweiLogger::LogError(const std::string& name, const std::string& message) {
    Base::TBLogger::LogError("<color=maroon>" + name + "</color>", "<color=red>" + message + "</color>");
}

void TBHuaweiAnalytics::SetChannelTrackingSuperProperties(const std::string& channel, const std::string& taskId,
                                                          const std::string& subTaskId, const std::string& rtaId) {
    TBHuaweiLogger::Log(ClassName, "channelId = " + channel + " | taskId = " + taskId + " | subTaskId = " + subTaskId +
                                       " | RTAID = " + rtaId);
    // The values are handed over as they come, so an empty field is still passed under its name.
    Analytics::TBAnalytics::Instance().SensorsData().SetStaticSuperProperties(
        {{ChannelIdName, channel}, {TaskIdName, taskId}, {SubTaskIdName, subTaskId}, {RTAIDName, rtaId}});
}

// Exceptions derived from std::exception end here, so callers need no try block. In return they
// cannot tell a failed call from one without text: both give an empty string.
std::string TBHuaweiNativeClass::CallStatic(const std::string& method, const std::string& argument, bool hasArgument) {
    try {
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            android::AndroidJavaClass native(TBHuaweiNativeMethodName::ClassName);
            // A Java method is looked up by its return type as well as its name, so GetTrackId
            // needs the string form and the other methods the void one.
            if (method == TBHuaweiNativeMethodName::ChannelGetTrackId) return native.CallStatic<std::string>(method, argument);
            // The flag decides the shape of the call, not the text: an empty argument with
            // hasArgument set is still passed.
            hasArgument ? native.CallStatic(method, argument) : native.CallStatic(method);
            return {};
        }
        return sdk::huawei::HuaweiNative::CallStatic(method, hasArgument ? std::vector<std::string>{argument} : std::vector<std::string>{});
    } catch (const std::exception& exception) {
        TBHuaweiLogger::LogError(TBHuawei::CLASS_NAME, method + " failed: " + exception.what());
        return {};
    }
}

// --- listener ---

TBHuaweiListener::TBHuaweiListener() {
    // A default config holds the same names that GetConfig sends to the native side, so the
    // handlers registered here match the methods it is told to call.
    const TBHuaweiConfig names;
    RegisterMessageHandler(names.LogMethodName, [](const std::string& text) { TBHuaweiLogger::Log("TBHuaweiListener", text); });
    const std::pair<std::string, engine::Event<std::string>*> answers[] = {
        {names.InitializeSuccessCallbackKey, &OnInitializeSuccess}, {names.InitializeFailedCallbackKey, &OnInitializeFailed},
        {names.SignInSuccessCallbackKey, &OnAccountSignInSuccess},  {names.SignInFailedCallbackKey, &OnAccountSignInFailed},
        {names.SignOutSuccessCallbackKey, &OnAccountSignOutSuccess}, {names.SignOutFailedCallbackKey, &OnAccountSignOutFailed},
        {names.GenericErrorCallbackKey, &OnGenericError},
    };
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& answer : answers) {
        // The event's address is copied out because the table is gone when the constructor
        // returns, while the event is a member and lives as long as the listener.
        engine::Event<std::string>* event = answer.second;
        RegisterMessageHandler(answer.first, [event](const std::string& text) { event->Invoke(text); });
    }
}

// --- account ---

TBHuaweiAccount::TBHuaweiAccount(TBHuaweiListener& listener) {
    // These handlers capture nothing and look up the proxy when an answer arrives. They therefore
    // do not depend on this account's lifetime, and an answer that finds no proxy is only logged.
    listener.OnAccountSignInSuccess.Add([](const std::string& result) {
        // The result carries the user's credential.
        TBHuaweiLogger::Log(CLASS_NAME, "Huawei_OnSignInSuccess");
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent(result, true);
    });
    listener.OnAccountSignInFailed.Add([](const std::string& code) {
        TBHuaweiLogger::Log(CLASS_NAME, "Huawei_OnSignInFailed and returnCode = " + code);
        // On failure the text is the return code, not a result, so receivers must check the flag
        // before they read it.
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent(code, false);
    });
    listener.OnAccountSignOutSuccess.Add([](const std::string& result) {
        TBHuaweiLogger::Log(CLASS_NAME, "Huawei_OnSignOutSuccess and result = " + result);
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignOutEvent(result, true);
    });
    listener.OnAccountSignOutFailed.Add([](const std::string& code) {
        TBHuaweiLogger::Log(CLASS_NAME, "Huawei_OnSignOutFailed and returnCode = " + code);
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignOutEvent(code, false);
    });
    _isInitialized = true;
}

void TBHuaweiAccount::SignIn() {
    TBHuaweiLogger::Log(CLASS_NAME, std::string("IsInitialized==") + Flag(_isInitialized));
    if (!_isInitialized) return;
    // The editor answers at once, with an empty result, so subscribers run before SignIn returns.
    // On a device the answer comes through the listener.
    if (engine::Application::isEditor()) {
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignInEvent("", true);
        return;
    }
    TBHuaweiLogger::Log(CLASS_NAME, "SignIn");
    TBHuaweiNativeClass::CallStatic(TBHuaweiNativeMethodName::AccountSignIn);
}

void TBHuaweiAccount::SignOut() { SignOutThrough(TBHuaweiNativeMethodName::AccountSignOut); }

void TBHuaweiAccount::RevokeAccess() { SignOutThrough(TBHuaweiNativeMethodName::AccountRevokeAccess); }

// Sign-out and revoke differ only in the native method named here; in the editor both give the
// same empty success.
void TBHuaweiAccount::SignOutThrough(const char* nativeMethod) {
    if (!_isInitialized) return;
    if (engine::Application::isEditor()) {
        if (auto* proxy = Proxy()) proxy->SendOnAccountSignOutEvent("", true);
        return;
    }
    TBHuaweiNativeClass::CallStatic(nativeMethod);
}

// --- channel tracker ---

TBHuaweiChannelTracker::TBHuaweiChannelTracker(TBHuaweiListener& listener) {
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllModulesInitializedEvent>().Subscribe(
        engine::Bind(this, &TBHuaweiChannelTracker::HandleOnAllModulesInitialized));
    listener.OnInitializeSuccess.Add([this](const std::string&) {
        _isHuaweiSDKInitialized = true;
        TryCollectChannelTrackId();
    });
}

TBHuaweiChannelTracker::~TBHuaweiChannelTracker() {
    // The aggregator's event does not belong to the tracker, so the handler would stay registered
    // for a destroyed object. The binding names the same object and method as the one in the
    // constructor, so that the two match.
    TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnAllModulesInitializedEvent>().Unsubscribe(
        engine::Bind(this, &TBHuaweiChannelTracker::HandleOnAllModulesInitialized));
}

void TBHuaweiChannelTracker::HandleOnAllModulesInitialized() {
    _isAllModulesInitialized = true;
    TryCollectChannelTrackId();
}

// Called on either signal, in whichever order they come. If the kit answers first, that call logs
// True and False and stops at the guard; the all-modules event then sets the second flag and its
// call goes through. Neither flag is cleared afterwards.
void TBHuaweiChannelTracker::TryCollectChannelTrackId() {
    TBHuaweiLogger::Log(ClassName, std::string("Try Collect Channel TrackId: Huawei SDK Initialized: ") + Flag(_isHuaweiSDKInitialized) +
                                       " | All Modules Initialized: " + Flag(_isAllModulesInitialized));
    if (!_isHuaweiSDKInitialized || !_isAllModulesInitialized) return;
    const std::string raw = TBHuaweiNativeClass::CallStatic(
        TBHuaweiNativeMethodName::ChannelGetTrackId, Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleIdentifier, true);
    TBHuaweiLogger::Log(ClassName, "Channel Track Id Data Raw: " + raw);
    // A failed native call also arrives here as an empty string, already logged by CallStatic, so
    // both cases leave analytics untouched.
    if (engine::Utf::IsBlank(raw)) {
        TBHuaweiLogger::Log(ClassName, "No channel Track Id data detected!");
        return;
    }
    TBHuaweiChannelTrackIdData data;
    std::string error;
    // Unreadable data is logged and dropped before anything reaches analytics, so super properties
    // set by an earlier collection stay as they were.
    if (!engine::Json::FromJson(raw, data, &error)) {
        TBHuaweiLogger::LogError(ClassName, "Parse trackId data failed for: " + error);
        return;
    }
    TBHuaweiAnalytics::SetChannelTrackingSuperProperties(data.channel, data.taskid, data.subTaskId, data.RTAID);
}

// --- module ---

TBHuawei& TBHuawei::Instance() {
    // Creates the module but does not start it; that takes a separate call to Initialize.
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TBHuawei>();
    return *slot;
}

// Null when no module has been made, which lets callers ask about the module without creating it.
TBHuawei* TBHuawei::Current() { return Slot().get(); }

TBHuawei::TBHuawei() { Log("TBHuawei Constructor"); }

// The tracker goes before the listener it subscribed to. The listener reference is empty if
// Initialize never ran, and then there is no object to destroy.
TBHuawei::~TBHuawei() {
    _channelTracker.reset();
    if (auto* listener = _listener.get()) engine::Destroy(listener->gameObject());
}

std::string TBHuawei::GetConfig() { return engine::Json::ToJson(TBHuaweiConfig{}); }

void TBHuawei::Initialize() {
    if (_isInitialized) return;
    Log("Initialize TBHuawei");
    // Set before the work is done, so a repeated call returns at once, even one made by a handler
    // raised further down. IsInitialized therefore means that the start has begun, not that the
    // kit has answered, and a failed kit start is not tried again by a later call.
    _isInitialized = true;
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().huaweiInformationData.apiVersion = TBHuaweiAPIVersion::APIVersion;

    // The object must bear the name given in the config, since that is where the native side is
    // told to send its answers.
    auto* object = engine::GameObject::Create(TBHuaweiConfig{}.ReceiverObjectName);
    engine::DontDestroyOnLoad(object);
    auto* listener = object->AddComponent<TBHuaweiListener>();
    _listener = listener;
    listener->OnInitializeSuccess.Add([](const std::string& message) {
        Log("HuaweiOnInitializeSuccess: " + message);
        if (auto* proxy = Proxy()) proxy->SendOnInitializedEvent(true);
    });
    listener->OnInitializeFailed.Add([](const std::string& message) {
        Log("Huawei_OnInitializeFailed: " + message);
        if (auto* proxy = Proxy()) proxy->SendOnInitializedEvent(false);
    });
    listener->OnGenericError.Add([](const std::string& message) { Log("Huawei_OnGenericError and error message = " + message); });
    // Both subscribe in their constructors, so they must exist before the start below: the editor
    // branch raises success within this same call.
    _account = std::make_unique<TBHuaweiAccount>(*listener);
    _channelTracker = std::make_unique<TBHuaweiChannelTracker>(*listener);

    if (engine::Application::isEditor()) {
        // The text only reaches the log; the proxy is told just the success flag.
        listener->OnInitializeSuccess.Invoke("editor");
    } else {
        const std::string config = GetConfig();
        Log("Config: " + config);
        TBHuaweiNativeClass::CallStatic(TBHuaweiNativeMethodName::InitializeAPI, config, true);
    }
    // The module reports itself initialised when its language has loaded, whatever the kit has
    // answered. The kit's own outcome travels separately, through the proxy's OnInitialized.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [] {
        TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleInitializedEvent>().Publish(ModuleKey);
    });
}

}  // namespace TB::Huawei
