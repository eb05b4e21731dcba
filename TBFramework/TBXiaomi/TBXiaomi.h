#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::Xiaomi {

class TBXiaomiContactUsService;

// What the native side is told once at start: the app's id and key from the build's settings
// (never logged), where it answers and by which method names.
struct TBXiaomiConfig {
    std::string AppID;
    std::string AppKey;
    std::string ReceiverObjectName = "TBXiaomiListener";
    std::string LogMethodName = "Log";
    std::string InitializeSuccessCallbackMethodName = "XiaomiSDKOnInitializeSuccess";
    std::string InitializeFailedCallbackMethodName = "XiaomiSDKOnInitializeFailed";
    std::string SignInSuccessCallbackMethodName = "XiaomiSDKOnSignInSuccess";
    std::string SignInFailedCallbackMethodName = "XiaomiSDKOnSignInFailed";
};
ENGINE_JSON_RECORD(TBXiaomiConfig, AppID, AppKey, ReceiverObjectName, LogMethodName, InitializeSuccessCallbackMethodName,
                   InitializeFailedCallbackMethodName, SignInSuccessCallbackMethodName, SignInFailedCallbackMethodName)

struct TBXiaomiConfigManager {
    // From the runtime core data's xiaomiInformationData.
    static std::string GetXiaomiConfig();
};

// The native class com.tobrik.xiaomi.XiaomiSDKManager: by name on Android; elsewhere the
// platform layer's behaviour of that class. A failing call is logged.
struct TBXiaomiSDKHelper {
    static constexpr const char* XiaomiSDKManagerJavaClassName = "com.tobrik.xiaomi.XiaomiSDKManager";
    static constexpr const char* XiaomiSDKManager_Initialize_MethodName = "Initialize";
    static constexpr const char* XiaomiSDKManager_SignIn_MethodName = "SignIn";

    static void Initialize(const std::string& configJson, bool testModeEnabled);
    static void SignIn();
};

struct TBXiaomiLogger {
    static void Log(const std::string& name, const std::string& message);
    static void LogError(const std::string& name, const std::string& message);
};

// Where the native side answers, on the object "TBXiaomiListener", kept across scene loads.
class TBXiaomiListener : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBXiaomiListener";

    TBXiaomiListener();

    engine::Event<std::string> OnSDKInitializeSuccess;
    engine::Event<std::string> OnSDKInitializeFailed;
    engine::Event<std::string> OnSignInSuccess;
    engine::Event<std::string> OnSignInFailed;
};

// The Xiaomi module: the Xiaomi account sign-in through the native SDK and the parents' center's
// contact-us service. It counts as on screen from a sign-in until its answer and while the
// contact-us overlay is open. Main thread only.
class TBXiaomi : public Base::ITBBaseModuleProxy {
public:
    static constexpr const char* CLASS_NAME = "TBXiaomi";
    static constexpr const char* ModuleKey = "TBXiaomi";

    TBXiaomi();
    ~TBXiaomi() override;

    // The module the manager initialised last; before that, one made on first use.
    static TBXiaomi& Instance();

    void Initialize() override;
    void Launch() override;
    std::string GetModuleKey() override { return ModuleKey; }
    bool IsModuleOnScreen() override { return _isModuleOnScreen || _isOverlayOpen; }
    bool IsModuleInTheBackground() override { return false; }
    bool TryMoveModuleToScreen() override { return false; }
    bool TryMoveModuleToBackground() override { return false; }

    // Nothing before Initialize; no answer follows then.
    void SignIn();
    bool IsInitialized() const { return _isInitialized; }
    TBXiaomiContactUsService* ContactUsService() const { return _contactUsService.get(); }

private:
    bool _isInitialized = false;
    bool _isModuleOnScreen = false;
    bool _isOverlayOpen = false;
    engine::Ref<TBXiaomiListener> _listener;
    std::unique_ptr<TBXiaomiContactUsService> _contactUsService;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::Xiaomi
