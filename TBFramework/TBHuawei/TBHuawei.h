#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::Huawei {

// What the native side is told once at start: where it answers, and by which method names.
struct TBHuaweiConfig {
    std::string ReceiverObjectName = "TBHuawei";
    std::string LogMethodName = "HWLog";
    std::string InitializeSuccessCallbackKey = "HWSDKOnInitializeSuccess";
    std::string InitializeFailedCallbackKey = "HWSDKOnInitializeFailed";
    std::string GenericErrorCallbackKey = "HWGenericError";
    std::string SignInSuccessCallbackKey = "HWSignInSuccess";
    std::string SignInFailedCallbackKey = "HWSignInFailed";
    std::string SignOutSuccessCallbackKey = "HWSignOutSuccess";
    std::string SignOutFailedCallbackKey = "HWSignOutFailed";
};
ENGINE_JSON_RECORD(TBHuaweiConfig, ReceiverObjectName, LogMethodName, InitializeSuccessCallbackKey, InitializeFailedCallbackKey,
                   GenericErrorCallbackKey, SignInSuccessCallbackKey, SignInFailedCallbackKey, SignOutSuccessCallbackKey,
                   SignOutFailedCallbackKey)

struct TBHuaweiNativeMethodName {
    static constexpr const char* ClassName = "com.tobrik.huawei.Huawei";
    static constexpr const char* InitializeAPI = "InitializeAPI";
    static constexpr const char* AccountSignIn = "SignIn";
    static constexpr const char* AccountSignOut = "SignOut";
    static constexpr const char* AccountRevokeAccess = "RevokeAccess";
    static constexpr const char* ChannelGetTrackId = "GetTrackId";
};

struct TBHuaweiAPIVersion {
    static constexpr const char* APIVersion = "1";
};

struct TBHuaweiChannelTrackIdData {
    std::string channel;
    std::string callback;
    std::string taskid;
    std::string subTaskId;
    std::string RTAID;
};
ENGINE_JSON_RECORD(TBHuaweiChannelTrackIdData, channel, callback, taskid, subTaskId, RTAID)

struct TBHuaweiLogger {
    static void Log(const std::string& name, const std::string& message);
    static void LogError(const std::string& name, const std::string& message);
};

struct TBHuaweiAnalytics {
    static constexpr const char* ClassName = "TBHuaweiAnalytics";
    static constexpr const char* ChannelIdName = "Huawei_ChannelID";
    static constexpr const char* TaskIdName = "Huawei_TaskID";
    static constexpr const char* SubTaskIdName = "Huawei_SubTaskId";
    static constexpr const char* RTAIDName = "Huawei_RTAID";

    // Static super properties of SensorsData: they travel with every later event.
    static void SetChannelTrackingSuperProperties(const std::string& channel, const std::string& taskId,
                                                  const std::string& subTaskId, const std::string& rtaId);
};

// The native class: by name on Android; elsewhere the platform layer's behaviour of that class.
struct TBHuaweiNativeClass {
    // The call's text result; empty (and logged) when the call fails.
    static std::string CallStatic(const std::string& method, const std::string& argument = {}, bool hasArgument = false);
};

// Where the native side answers, on the object "TBHuawei", kept across scene loads.
class TBHuaweiListener : public engine::Behaviour {
public:
    TBHuaweiListener();

    engine::Event<std::string> OnInitializeSuccess;
    engine::Event<std::string> OnInitializeFailed;
    engine::Event<std::string> OnAccountSignInSuccess;
    engine::Event<std::string> OnAccountSignInFailed;
    engine::Event<std::string> OnAccountSignOutSuccess;
    engine::Event<std::string> OnAccountSignOutFailed;
    engine::Event<std::string> OnGenericError;
};

// Sign-in, sign-out and revoke through the native class; answers go to TBBaseHuaweiProxy.
class TBHuaweiAccount {
public:
    static constexpr const char* CLASS_NAME = "TBHuaweiAccount";

    explicit TBHuaweiAccount(TBHuaweiListener& listener);

    void SignIn();
    void SignOut();
    void RevokeAccess();

private:
    // Both answer through the sign-out callbacks.
    void SignOutThrough(const char* nativeMethod);

    bool _isInitialized = false;
};

// Once the kit has started and every module has initialised, the installation's channel
// tracking goes into SensorsData's super properties; again whenever either is reported anew.
class TBHuaweiChannelTracker {
public:
    static constexpr const char* ClassName = "TBHuaweiChannelTracker";

    explicit TBHuaweiChannelTracker(TBHuaweiListener& listener);
    ~TBHuaweiChannelTracker();

private:
    void HandleOnAllModulesInitialized();
    void TryCollectChannelTrackId();

    bool _isHuaweiSDKInitialized = false;
    bool _isAllModulesInitialized = false;
};

// The Huawei module's core: its listener, account and channel tracker. One per process, made on
// first use. Main thread only.
class TBHuawei {
public:
    static constexpr const char* CLASS_NAME = "TBHuawei";
    static constexpr const char* ModuleKey = "TBHuawei";

    static TBHuawei& Instance();
    static TBHuawei* Current();

    TBHuawei();
    ~TBHuawei();

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    TBHuaweiAccount* HuaweiAccount() const { return _account.get(); }
    TBHuaweiListener* Listener() const { return _listener.get(); }
    static std::string GetConfig();

private:
    bool _isInitialized = false;
    engine::Ref<TBHuaweiListener> _listener;
    std::unique_ptr<TBHuaweiAccount> _account;
    std::unique_ptr<TBHuaweiChannelTracker> _channelTracker;
};

}  // namespace TB::Huawei
