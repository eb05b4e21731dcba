/*
 * Declares the route between game code and the WeChat app. TBWeChatSDKManager is the entry point:
 * it owns a platform helper for outgoing requests and a listener object for incoming messages, and
 * offers the answers as its own events. The config struct joins the two directions, since it tells
 * the native side which object and method names to answer to, and the listener registers handlers
 * under those same names. Subscribe to the manager's events and call its Initialize before making
 * requests.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::WeChat {

// The configuration the native side gets at start, keys in this order.
struct TBWeChatSDKConfig {
    std::string AppID;
    std::string TemplateID;
    std::string UniversalLink;
    std::string UniversalLinkParameter;
    bool TestModeEnabled = false;
    // Has to equal TBWeChatSDKListener::ObjectName; with a different name, the answers would be
    // addressed to an object that Create does not make.
    std::string ReceiverObjectName = "TBWeChatSDKListener";
    std::string LogMethodName = "Log";
    // This default and the callback names after it serve twice: they are sent in the JSON, and the
    // listener's constructor registers its handlers under them. Change a name here and both
    // follow; setting it on one config instance would change only what is sent.
    std::string OnOneTimeSubscriptionMessageConfirmedCallbackMethodName = "OnOneTimeSubscriptionMessageConfirmedCallback";
    std::string OnOneTimeSubscriptionMessageCancelledCallbackMethodName = "OnOneTimeSubscriptionMessageCancelledCallback";
    std::string OnAuthLoginAcceptedCallbackMethodName = "OnAuthLoginAcceptedCallback";
    std::string OnAuthLoginCancelledCallbackMethodName = "OnAuthLoginCancelledCallback";
    std::string OnAuthLoginDeniedCallbackMethodName = "OnAuthLoginDeniedCallback";
    std::string OnOpenAppFromWeChatCallbackMethodName = "OnOpenAppFromWeChatCallback";
    std::string OnShareSucceedCallbackMethodName = "OnShareSucceedCallback";
    std::string OnWeChatMiniProgramOpenAppCallbackMethodName = "OnWeChatMiniProgramOpenAppCallback";
};
// A field added to the struct has to be listed here too, or it does not become part of the JSON.
ENGINE_JSON_RECORD(TBWeChatSDKConfig, AppID, TemplateID, UniversalLink, UniversalLinkParameter, TestModeEnabled,
                   ReceiverObjectName, LogMethodName, OnOneTimeSubscriptionMessageConfirmedCallbackMethodName,
                   OnOneTimeSubscriptionMessageCancelledCallbackMethodName, OnAuthLoginAcceptedCallbackMethodName,
                   OnAuthLoginCancelledCallbackMethodName, OnAuthLoginDeniedCallbackMethodName,
                   OnOpenAppFromWeChatCallbackMethodName, OnShareSucceedCallbackMethodName,
                   OnWeChatMiniProgramOpenAppCallbackMethodName)

struct TBWeChatSDKConfigManager {
    static TBWeChatSDKConfig MakeWeChatConfig();
    // Builds the config anew on each call and gives it as JSON text, which is what a helper's
    // Initialize takes.
    static std::string GetWeChatConfig();
    // The application identifier without its dots, then without "comtobrik": com.tobrik.abc gives abc.
    static std::string GetUniversalLinkParameter(const std::string& identifier);
    static std::string GetUniversalLinkParameter();
};

// The numbers are part of the exchange with the native side, which reports a share as "0" or "1",
// so they must not be reordered.
enum class TBWeChatSDKShareType { ShareToFriend = 0, ShareToMoments = 1 };

// The platform work of the SDK manager.
class ITBWeChatSDKHelper {
public:
    // Virtual because the manager deletes its helper through a pointer to this interface.
    virtual ~ITBWeChatSDKHelper() = default;
    virtual void Initialize(const std::string& configJson) = 0;
    virtual void OneTimeSubscriptionMessage() = 0;
    virtual void AuthLogin() = 0;
    virtual void CheckActionBackFromWeChatApp() = 0;
    // Expects base64 without a data prefix; the manager strips one before calling.
    virtual void ShareImageToFriend(const std::string& base64) = 0;
    virtual void ShareImageToMoments(const std::string& base64) = 0;
    virtual void ShareImageUrlToFriend(const std::string& imageUrl) = 0;
    virtual void ShareImageUrlToMoments(const std::string& imageUrl) = 0;
    virtual void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                  const std::string& thumbImageUrl) = 0;
    virtual void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                                   const std::string& thumbImageUrl) = 0;
    virtual void OpenWeChatMiniProgram(const std::string& id, const std::string& path) = 0;
    // Answers at once, unlike a login or a subscription message, whose outcome comes later through
    // the listener.
    virtual bool IsWeChatAppInstalled() = 0;
    virtual void OpenWeChatApp() = 0;
    virtual std::string GetWeChatLaunchAppData() = 0;
    virtual bool HasNewWeChatLaunchAppData() = 0;
};

// Where the native side answers by method name: a scene object kept across scene loads.
class TBWeChatSDKListener : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBWeChatSDKListener";

    TBWeChatSDKListener();
    // Makes the object and its listener.
    static TBWeChatSDKListener* Create();

    engine::Event<std::string> OnOneTimeSubscriptionMessageConfirmed;  // open id
    engine::Event<> OnOneTimeSubscriptionMessageCancelled;
    engine::Event<std::string> OnAuthLoginAccepted;  // code
    engine::Event<> OnAuthLoginCancelled;
    engine::Event<> OnAuthLoginDenied;
    engine::Event<> OnOpenAppFromWeChat;
    engine::Event<TBWeChatSDKShareType> OnShareSucceed;
    engine::Event<std::string> OnWeChatMiniProgramOpenApp;

    // A share type's decimal text; none for anything else.
    static std::optional<TBWeChatSDKShareType> ParseShareType(const std::string& text);
};

// The bridge to the WeChat app. Main thread only.
class TBWeChatSDKManager {
public:
    static constexpr const char* MessengerName = "TBWeChatSDKManager";

    // Makes no helper and no listener; both wait for Initialize, so a manager can exist before the
    // platform work starts.
    TBWeChatSDKManager();
    ~TBWeChatSDKManager();

    void Initialize();

    // Asks the helper on each call and keeps no result, so an app installed or removed meanwhile
    // can change the answer.
    bool IsWeChatAppInstalled();
    // The callback hears the next accepted login's code, once; a later request replaces it.
    void TryAuthLogin(std::function<void(const std::string& code)> callback);
    void TryOneTimeSubscriptionMessage();
    void TryOpenWeChatApp();
    void CheckActionBackFromWeChatApp();
    void ShareImageToFriend(const std::string& data);
    void ShareImageToMoments(const std::string& data);
    void ShareImageUrlToFriend(const std::string& imageUrl);
    void ShareImageUrlToMoments(const std::string& imageUrl);
    void ShareUrlToFriend(const std::string& title, const std::string& description, const std::string& webPageUrl,
                          const std::string& thumbImageUrl);
    void ShareUrlToMoments(const std::string& title, const std::string& description, const std::string& webPageUrl,
                           const std::string& thumbImageUrl);
    void OpenWeChatMiniProgram(const std::string& id, const std::string& path);
    std::string GetWeChatLaunchAppData();
    bool HasNewWeChatLaunchAppData();

    // The text without a leading "data:image/<kind>;base64," prefix.
    static std::string GetBase64ImageData(const std::string& text);

    // Raised during the call itself by TryAuthLogin, TryOneTimeSubscriptionMessage and
    // TryOpenWeChatApp, in place of the request.
    engine::Event<> OnSDKWeChatAppNotInstalled;
    engine::Event<std::string> OnSDKOneTimeSubscriptionMessageConfirmed;  // open id
    // An accepted login has no event beside this one: its code goes to the callback given to
    // TryAuthLogin alone.
    engine::Event<> OnSDKAuthLoginCancelled;
    engine::Event<> OnSDKAuthLoginDenied;
    engine::Event<TBWeChatSDKShareType> OnSDKShareSucceed;
    engine::Event<> OnSDKOpenAppFromWeChat;
    engine::Event<std::string> OnSDKWeChatMiniProgramOpenApp;

    // Null before Initialize. The manager keeps ownership, so the pointer must not be deleted or
    // kept longer than the manager.
    ITBWeChatSDKHelper* Helper() const { return _helper.get(); }

private:
    // As a unique_ptr it rules out copying the manager, and the declared destructor rules out an
    // implicit move. The manager thus stays at one address, which the listener lambdas rely on
    // when they capture this.
    std::unique_ptr<ITBWeChatSDKHelper> _helper;
    // Refers to a scene object rather than owning it, so the destructor has to destroy that object
    // explicitly.
    engine::Ref<TBWeChatSDKListener> _listener;
    // Empty when no login is awaiting its code; an accepted login that arrives then is logged and
    // otherwise ignored.
    std::function<void(const std::string&)> _onAuthLoginAccepted;
    // Only its existence counts; the bool is not read. Nothing else may hold a lasting shared_ptr
    // to it, or the lambdas would take a destroyed manager for a live one.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::WeChat
