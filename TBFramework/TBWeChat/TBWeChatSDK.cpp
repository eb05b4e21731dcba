/*
 * Carries requests to the WeChat SDK through one of three platform helpers and brings the answers
 * back as events. A request goes from TBWeChatSDKManager to its helper; an answer reaches the
 * TBWeChatSDKListener object as a message by method name, becomes a listener event, and is passed
 * on by the manager's lambdas to its own events or to the stored login callback. Initialize has to
 * come first, since it makes both the helper and the listener. Until then the manager's requests
 * do nothing or report WeChat as not installed, and its queries answer false or empty.
 */
#include "TBFramework/TBWeChat/TBWeChatSDK.h"

#include <exception>
#include <regex>

#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "sdk/Backends.h"
#include "sdk/wechat/WeChat.h"

namespace TB::WeChat {
namespace {

void Log(const std::string& messenger, const std::string& message) { TBWeChatLogger::Log(messenger, message); }
void LogError(const std::string& messenger, const std::string& message) { TBWeChatLogger::LogError(messenger, message); }

// Erases each match and searches on from the cut, not from the start, so a match formed by joining
// the text on both sides of a cut can stay: "aabb" without "ab" gives "ab". The part must not be
// empty, because an empty part matches at the same place again and the loop would not end.
std::string RemoveAll(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// The engine's editor and desktop runs: logs each call and asks the simulated SDK.
class TBWeChatSDKHelperEditor : public ITBWeChatSDKHelper {
public:
    static constexpr const char* Messenger = "TBWeChatSDKHelperEditor";
    // Dereferenced on every use, so the simulated WeChat backend has to be in place before this
    // helper is called.
    static sdk::wechat::WeChat& SDK() { return *sdk::Backends::WeChat(); }

    void Initialize(const std::string& configJson) override {
        Log(Messenger, "Initialize with configData: " + configJson);
        SDK().Initialize(configJson);
    }
    void OneTimeSubscriptionMessage() override {
        Log(Messenger, "One time subscription message!");
        SDK().OneTimeSubscriptionMessage();
    }
    void AuthLogin() override {
        Log(Messenger, "Auth login WeChat!");
        SDK().AuthLogin();
    }
    void CheckActionBackFromWeChatApp() override {
        Log(Messenger, "Check action back from WeChat App!");
        SDK().CheckActionBackFromWeChatApp();
    }
    // The picture itself is not logged: it is long and may be a child's work.
    void ShareImageToFriend(const std::string& base64) override {
        // The size counted here is that of the base64 text, after the manager has cut any data
        // prefix, not the size of the decoded picture.
        Log(Messenger, "Share image to friend base64 data: " + std::to_string(base64.size()) + " characters");
        SDK().ShareImageToFriend(base64);
    }
    void ShareImageToMoments(const std::string& base64) override {
        Log(Messenger, "Share image to moments base64 data: " + std::to_string(base64.size()) + " characters");
        SDK().ShareImageToMoments(base64);
    }
    void ShareImageUrlToFriend(const std::string& url) override {
        Log(Messenger, "Share image url to friend: " + url);
        SDK().ShareImageUrlToFriend(url);
    }
    void ShareImageUrlToMoments(const std::string& url) override {
        Log(Messenger, "Share image url to moments: " + url);
        SDK().ShareImageUrlToMoments(url);
    }
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& page,
                          const std::string& thumb) override {
        Log(Messenger, "Share url to friend title: " + title + " description: " + description + " webPageUrl: " + page +
                           " thumbImageUrl: " + thumb);
        SDK().ShareUrlToFriend(title, description, page, thumb);
    }
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& page,
                           const std::string& thumb) override {
        Log(Messenger, "Share url to moments title: " + title + " description: " + description + " webPageUrl: " + page +
                           " thumbImageUrl: " + thumb);
        SDK().ShareUrlToMoments(title, description, page, thumb);
    }
    void OpenWeChatMiniProgram(const std::string& id, const std::string& path) override {
        Log(Messenger, "Open WeChat mini program: Id: " + id + " Path: " + path);
        SDK().OpenWeChatMiniProgram(id, path);
    }
    bool IsWeChatAppInstalled() override { return SDK().IsWeChatAppInstalled(); }
    void OpenWeChatApp() override {
        Log(Messenger, "Open WeChat app!");
        SDK().OpenWeChatApp();
    }
    std::string GetWeChatLaunchAppData() override {
        Log(Messenger, "Try Get WeChat Open Launch App Data!");
        return SDK().GetWeChatLaunchAppData();
    }
    bool HasNewWeChatLaunchAppData() override { return SDK().HasNewWeChatLaunchAppData(); }
};

// Android: the native class by name; a failing call is logged and answers false or empty.
class TBWeChatSDKHelperAndroid : public ITBWeChatSDKHelper {
public:
    // Has to match the full name of the Java class, just as the strings given to Call have to
    // match its static methods. The C++ compiler can check neither, so a rename on one side shows
    // only at run time.
    static constexpr const char* AndroidJavaClassName = "com.tobrik.tbwechat.TBWeChatSDKHelper";

    // Runs one static Java method and turns a std::exception into a log line, so a failing SDK
    // call does not unwind into game code. R is the Java method's result type and has to be
    // default-constructible, as R{} is the answer after a failure: false for bool, empty for a
    // string. Exceptions of other types pass through.
    template <class R = void, class... Args>
    static R Call(const std::string& method, const Args&... args) {
        try {
            return android::AndroidJavaClass(AndroidJavaClassName).CallStatic<R>(method, args...);
        } catch (const std::exception& exception) {
            LogError("TBWeChatSDKHelperAndroid", method + " failed: " + exception.what());
            // Compiled for calls with a result only; a void call has nothing to return and simply
            // ends after the log line.
            if constexpr (!std::is_void_v<R>) return R{};
        }
    }

    void Initialize(const std::string& configJson) override { Call("Initialize", configJson); }
    void OneTimeSubscriptionMessage() override { Call("OneTimeSubscriptionMessage"); }
    void AuthLogin() override { Call("AuthLogin"); }
    void CheckActionBackFromWeChatApp() override { Call("CheckActionBackFromWeChatApp"); }
    void ShareImageToFriend(const std::string& base64) override { Call("ShareImageToFriend", base64); }
    void ShareImageToMoments(const std::string& base64) override { Call("ShareImageToMoments", base64); }
    void ShareImageUrlToFriend(const std::string& url) override { Call("ShareImageUrlToFriend", url); }
    void ShareImageUrlToMoments(const std::string& url) override { Call("ShareImageUrlToMoments", url); }
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& page,
                          const std::string& thumb) override {
        Call("ShareUrlToFriend", title, description, page, thumb);
    }
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& page,
                           const std::string& thumb) override {
        Call("ShareUrlToMoments", title, description, page, thumb);
    }
    void OpenWeChatMiniProgram(const std::string& id, const std::string& path) override { Call("OpenWeChatMiniProgram", id, path); }
    // A failure here reads as "not installed": Call<bool> gives false, and the manager's
    // TryAuthLogin then raises OnSDKWeChatAppNotInstalled instead of going on to AuthLogin.
    bool IsWeChatAppInstalled() override { return Call<bool>("IsWeChatAppInstalled"); }
    void OpenWeChatApp() override { Call("OpenWeChatApp"); }
    std::string GetWeChatLaunchAppData() override { return Call<std::string>("GetWeChatLaunchAppData"); }
    bool HasNewWeChatLaunchAppData() override { return Call<bool>("HasNewWeChatLaunchAppData"); }
};

// iOS has no WeChat SDK in this build: nothing is done and nothing is installed.
class TBWeChatSDKHelperIOS : public ITBWeChatSDKHelper {
public:
    void Initialize(const std::string&) override {}
    void OneTimeSubscriptionMessage() override {}
    void AuthLogin() override {}
    void CheckActionBackFromWeChatApp() override {}
    void ShareImageToFriend(const std::string&) override {}
    void ShareImageToMoments(const std::string&) override {}
    void ShareImageUrlToFriend(const std::string&) override {}
    void ShareImageUrlToMoments(const std::string&) override {}
    void ShareUrlToFriend(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void ShareUrlToMoments(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void OpenWeChatMiniProgram(const std::string&, const std::string&) override {}
    // Makes the manager's three Try methods end in OnSDKWeChatAppNotInstalled on iOS, so callers
    // still get an answer although the other methods here are empty.
    bool IsWeChatAppInstalled() override { return false; }
    void OpenWeChatApp() override {}
    std::string GetWeChatLaunchAppData() override { return {}; }
    bool HasNewWeChatLaunchAppData() override { return false; }
};

}  // namespace

// The dots go first because "comtobrik" appears only once they are gone: com.tobrik.abc becomes
// comtobrikabc, then abc. The match may sit anywhere, not just in front, and an identifier without
// it merely loses its dots, as org.sample.app gives orgsampleapp. The identifier com.tobrik alone
// gives an empty text.
std::string TBWeChatSDKConfigManager::GetUniversalLinkParameter(const std::string& identifier) {
    return RemoveAll(RemoveAll(identifier, "."), "comtobrik");
}

std::string TBWeChatSDKConfigManager::GetUniversalLinkParameter() { return GetUniversalLinkParameter(engine::Application::identifier()); }

// Fills in the values that depend on the app and the build; the receiver and callback names keep
// the defaults of the struct, which are the names the listener registers.
TBWeChatSDKConfig TBWeChatSDKConfigManager::MakeWeChatConfig() {
    const auto& record = Base::TBBase::RuntimeCoreDataIfAny().weChatInformationData;
    TBWeChatSDKConfig config;
    // The platform test stands first so that the Android build helper is not asked on other
    // platforms.
    const bool multiPlatform = engine::Application::platform() == engine::RuntimePlatform::Android &&
                               Base::TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild();
    // A multi-platform Android build takes both ids from the build helper, and other builds take
    // both from the runtime record, so the app id and the template id come from the same source.
    // The universal link below comes from the record in either case.
    config.AppID = multiPlatform ? Base::TBBaseAndroidBuildToolHelper::GetWeChatAppID() : record.weChatAppID;
    config.TemplateID = multiPlatform ? Base::TBBaseAndroidBuildToolHelper::GetWeChatTemplateID() : record.weChatTemplateID;
    config.UniversalLink = record.weChatUniversalLink;
    config.UniversalLinkParameter = GetUniversalLinkParameter();
    auto* testMode = Base::TBBaseTestMode::Instance();
    // Without a test mode object the flag is false.
    config.TestModeEnabled = testMode && testMode->IsEnabled();
    return config;
}

std::string TBWeChatSDKConfigManager::GetWeChatConfig() { return engine::Json::ToJson(MakeWeChatConfig()); }

// Ties each callback name to an event. The handlers are in place as soon as the component is
// constructed, before Create returns it to the manager for subscribing.
TBWeChatSDKListener::TBWeChatSDKListener() {
    // A default-made config supplies the names. MakeWeChatConfig sends the same defaults to the
    // native side, so changing a default in the struct moves both ends together.
    const TBWeChatSDKConfig names;
    RegisterMessageHandler(names.OnOneTimeSubscriptionMessageConfirmedCallbackMethodName,
                           [this](const std::string& openId) { OnOneTimeSubscriptionMessageConfirmed.Invoke(openId); });
    RegisterMessageHandler(names.OnOneTimeSubscriptionMessageCancelledCallbackMethodName,
                           [this](const std::string&) { OnOneTimeSubscriptionMessageCancelled.Invoke(); });
    RegisterMessageHandler(names.OnAuthLoginAcceptedCallbackMethodName,
                           [this](const std::string& code) { OnAuthLoginAccepted.Invoke(code); });
    RegisterMessageHandler(names.OnAuthLoginCancelledCallbackMethodName, [this](const std::string&) { OnAuthLoginCancelled.Invoke(); });
    RegisterMessageHandler(names.OnAuthLoginDeniedCallbackMethodName, [this](const std::string&) { OnAuthLoginDenied.Invoke(); });
    RegisterMessageHandler(names.OnOpenAppFromWeChatCallbackMethodName, [this](const std::string&) { OnOpenAppFromWeChat.Invoke(); });
    RegisterMessageHandler(names.OnShareSucceedCallbackMethodName, [this](const std::string& text) {
        // Text that is not a known share type is dropped without an event, so subscribers do not
        // have to handle an invalid type.
        if (const auto type = ParseShareType(text)) OnShareSucceed.Invoke(*type);
    });
    RegisterMessageHandler(names.OnWeChatMiniProgramOpenAppCallbackMethodName,
                           [this](const std::string& message) { OnWeChatMiniProgramOpenApp.Invoke(message); });
}

TBWeChatSDKListener* TBWeChatSDKListener::Create() {
    // Native messages find their receiver by object name, so ObjectName and the config's
    // ReceiverObjectName have to stay equal.
    auto* go = engine::GameObject::Create(ObjectName);
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<TBWeChatSDKListener>();
}

// Compares the whole text, with no trimming or number parsing: "1" gives ShareToMoments, while
// "01", "1 " and an empty text give none. The literals repeat the enum's values by hand, so a new
// share type needs a line here too.
std::optional<TBWeChatSDKShareType> TBWeChatSDKListener::ParseShareType(const std::string& text) {
    if (text == "0") return TBWeChatSDKShareType::ShareToFriend;
    if (text == "1") return TBWeChatSDKShareType::ShareToMoments;
    return std::nullopt;
}

TBWeChatSDKManager::TBWeChatSDKManager() = default;

// Destroys the listener's whole object, which scene changes would otherwise leave alive. There is
// no listener if Initialize did not run. The _alive token goes with the members after this body,
// and from then on the lambdas do nothing.
TBWeChatSDKManager::~TBWeChatSDKManager() {
    if (auto* listener = _listener.get()) engine::Destroy(listener->gameObject());
}

// Picks the helper, hands it the JSON config, then creates the listener and subscribes to it. Call
// it once per manager, since each call makes a new listener object.
void TBWeChatSDKManager::Initialize() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer: _helper = std::make_unique<TBWeChatSDKHelperIOS>(); break;
        case engine::RuntimePlatform::Android: _helper = std::make_unique<TBWeChatSDKHelperAndroid>(); break;
        // Everything other than iOS and Android, the editor and desktop included, talks to the
        // simulated SDK.
        default: _helper = std::make_unique<TBWeChatSDKHelperEditor>(); break;
    }
    _helper->Initialize(TBWeChatSDKConfigManager::GetWeChatConfig());
    auto* listener = TBWeChatSDKListener::Create();
    _listener = listener;
    // The lambdas hold a weak reference, so they do not keep the token alive themselves. Once the
    // manager is gone, lock() gives null and they return before touching the captured this.
    // Checking first and using afterwards is enough because all of it runs on the main thread.
    const std::weak_ptr<bool> alive = _alive;
    // The open id and the code are never logged: they identify the parent.
    listener->OnOneTimeSubscriptionMessageConfirmed.Add([this, alive](const std::string& openId) {
        if (!alive.lock()) return;
        Log(MessengerName, "OneTimeSubscription confirmed.");
        OnSDKOneTimeSubscriptionMessageConfirmed.Invoke(openId);
    });
    // A cancelled subscription is logged and goes no further, so the manager has no event for it.
    // The lambda needs no this, as MessengerName is static.
    listener->OnOneTimeSubscriptionMessageCancelled.Add([alive] {
        if (alive.lock()) Log(MessengerName, "OneTimeSubscription cancelled.");
    });
    listener->OnAuthLoginAccepted.Add([this, alive](const std::string& code) {
        if (!alive.lock()) return;
        Log(MessengerName, "Auth login accepted");
        // One request, one code: a replayed callback must not bind again.
        auto callback = std::move(_onAuthLoginAccepted);
        // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
        // Clearing before the call also matters: if the callback starts another login, the
        // callback stored by that request is not wiped afterwards.
        _onAuthLoginAccepted = nullptr;
        if (callback) callback(code);
    });
    // Cancelling, like denial below, leaves the stored login callback in place; the next
    // TryAuthLogin that passes the install check replaces it.
    listener->OnAuthLoginCancelled.Add([this, alive] {
        if (!alive.lock()) return;
        Log(MessengerName, "Auth login cancelled.");
        OnSDKAuthLoginCancelled.Invoke();
    });
    listener->OnAuthLoginDenied.Add([this, alive] {
        if (!alive.lock()) return;
        Log(MessengerName, "Auth login denied.");
        OnSDKAuthLoginDenied.Invoke();
    });
    listener->OnShareSucceed.Add([this, alive](TBWeChatSDKShareType type) {
        if (!alive.lock()) return;
        Log(MessengerName, "Share succeed.");
        OnSDKShareSucceed.Invoke(type);
    });
    listener->OnOpenAppFromWeChat.Add([this, alive] {
        if (!alive.lock()) return;
        Log(MessengerName, "Open App from WeChat.");
        OnSDKOpenAppFromWeChat.Invoke();
    });
    listener->OnWeChatMiniProgramOpenApp.Add([this, alive](const std::string& message) {
        if (!alive.lock()) return;
        Log(MessengerName, "Mini Program open app: " + message + ".");
        OnSDKWeChatMiniProgramOpenApp.Invoke(message);
    });
}

// False before Initialize as well. A true answer therefore also proves that _helper exists, which
// is why the Try methods below use it without a check of their own.
bool TBWeChatSDKManager::IsWeChatAppInstalled() { return _helper && _helper->IsWeChatAppInstalled(); }

// When WeChat is missing, the new callback is dropped uncalled and one stored by an earlier
// request stays as it was; the caller learns of it through OnSDKWeChatAppNotInstalled.
void TBWeChatSDKManager::TryAuthLogin(std::function<void(const std::string&)> callback) {
    if (!IsWeChatAppInstalled()) {
        OnSDKWeChatAppNotInstalled.Invoke();
        return;
    }
    // Stored before the request goes out, so an answer that comes during the call already finds
    // it.
    _onAuthLoginAccepted = std::move(callback);
    _helper->AuthLogin();
}

void TBWeChatSDKManager::TryOneTimeSubscriptionMessage() {
    if (!IsWeChatAppInstalled()) {
        OnSDKWeChatAppNotInstalled.Invoke();
        return;
    }
    _helper->OneTimeSubscriptionMessage();
}

void TBWeChatSDKManager::TryOpenWeChatApp() {
    if (!IsWeChatAppInstalled()) {
        OnSDKWeChatAppNotInstalled.Invoke();
        return;
    }
    _helper->OpenWeChatApp();
}

// From here down, requests are not gated on the installed app: they go to the helper whatever the
// install state, and before Initialize they are silently skipped.
void TBWeChatSDKManager::CheckActionBackFromWeChatApp() {
    if (_helper) _helper->CheckActionBackFromWeChatApp();
}
void TBWeChatSDKManager::ShareImageToFriend(const std::string& data) {
    // Accepts a full data URL or bare base64; the helper gets the bare form either way.
    if (_helper) _helper->ShareImageToFriend(GetBase64ImageData(data));
}
void TBWeChatSDKManager::ShareImageToMoments(const std::string& data) {
    if (_helper) _helper->ShareImageToMoments(GetBase64ImageData(data));
}
void TBWeChatSDKManager::ShareImageUrlToFriend(const std::string& url) {
    if (_helper) _helper->ShareImageUrlToFriend(url);
}
void TBWeChatSDKManager::ShareImageUrlToMoments(const std::string& url) {
    if (_helper) _helper->ShareImageUrlToMoments(url);
}
void TBWeChatSDKManager::ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& page,
                                          const std::string& thumb) {
    if (_helper) _helper->ShareUrlToFriend(title, description, page, thumb);
}
void TBWeChatSDKManager::ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& page,
                                           const std::string& thumb) {
    if (_helper) _helper->ShareUrlToMoments(title, description, page, thumb);
}
void TBWeChatSDKManager::OpenWeChatMiniProgram(const std::string& id, const std::string& path) {
    if (_helper) _helper->OpenWeChatMiniProgram(id, path);
}
// Empty text can mean no helper yet or, on Android, a failed call, as well as whatever the SDK
// itself answers with empty text.
std::string TBWeChatSDKManager::GetWeChatLaunchAppData() { return _helper ? _helper->GetWeChatLaunchAppData() : std::string(); }
bool TBWeChatSDKManager::HasNewWeChatLaunchAppData() { return _helper && _helper->HasNewWeChatLaunchAppData(); }

std::string TBWeChatSDKManager::GetBase64ImageData(const std::string& text) {
    // Static, so the pattern is compiled on first use and then kept. The kind may hold letters
    // only: "data:image/png;base64,AAAA" gives "AAAA", but "data:image/svg+xml;base64,AAAA" comes
    // back unchanged because of the plus sign. The anchor leaves a similar text further in alone.
    static const std::regex prefix(R"(^data:image\/[a-zA-Z]+;base64,)");
    return std::regex_replace(text, prefix, "", std::regex_constants::format_first_only);
}

}  // namespace TB::WeChat
