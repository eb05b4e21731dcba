/*
 * Turns notification payloads into events, registers the device with the backend, and holds the
 * platforms' behaviour and the facade's proxy. An incoming payload goes through DeliverPayload,
 * which has it parsed and raises the received or the opened event. A registration goes from the
 * platform through the requester's blank checks to Send, and the backend's reply reaches the
 * callback by way of ReadAnswer. Payloads, user ids and device tokens are logged only as lengths,
 * and new log lines should keep to that.
 */
#include "TBFramework/TBPushNotifications/TBPushNotificationsCore.h"

#include "TBFramework/TBPushNotifications/TBPushNotificationsNativeListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <random>
#include <sstream>

#include "TBFramework/TBBase/Language/TBBaseLanguage.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/Networking/TBWebRequestUtils.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace TB::PushNotifications {
namespace {

// Only the closing tag is added here, so ModuleColor must supply the opening one.
std::string Tag(std::string_view key) { return std::string(TBPushNotificationsLogger::ModuleColor) + std::string(key) + "</color>"; }

// A local static, so the pointer is ready whichever code touches it first. It does not own the
// proxy.
TBBasePushNotificationsProxy*& ProxyInstance() {
    static TBBasePushNotificationsProxy* instance = nullptr;
    return instance;
}

// Reports the same pair that ReadAnswer gives for a backend code of 0, and accepts an empty
// callback.
void Succeed(const CompletionCallback& callback) {
    if (callback) callback(true, 0);
}

}  // namespace

void TBPushNotificationsLogger::Log(std::string_view key, std::string_view message) { Base::TBLogger::Log(Tag(key), message); }

void TBPushNotificationsLogger::LogError(std::string_view key, std::string_view message) {
    Base::TBLogger::LogError(Tag(key), message);
}

// Counts bytes, not letters: "abcd" gives "<4 characters>", while a single accented letter in
// UTF-8 gives 2.
std::string TBPushNotificationsLogger::Withheld(std::string_view text) { return "<" + std::to_string(text.size()) + " characters>"; }

// Unwraps two layers: the payload is an object whose "data" is a text, and that text is itself
// JSON holding "key" and "data". An inner text of {"key":"news"} yields the key "news", empty data
// and true. On failure both outputs are left empty.
bool TBPushNotificationUtility::TryGetNotificationData(std::string_view payload, std::string& key, std::string& data) {
    key.clear();
    data.clear();
    if (engine::Utf::IsBlank(payload)) {
        TBPushNotificationsLogger::LogError(ClassName, "Failed to parse notification data. It's null or empty.");
        return false;
    }
    // The payload itself stays out of the line: its data may be a deep link.
    auto fail = [&](std::string_view why) {
        TBPushNotificationsLogger::LogError(ClassName, "Failed to parse notification data: " + TBPushNotificationsLogger::Withheld(payload) +
                                                           " with exception: \n" + std::string(why));
        return false;
    };
    engine::JsonDocument outer;
    std::string reason;
    // A parser's message can quote the input, so the excerpt is removed before the reason is
    // logged.
    if (!engine::Json::TryParseDocument(payload, outer, &reason)) return fail(engine::Json::ErrorWithoutExcerpt(reason));
    if (!outer.is_object() || !outer.contains("data") || !outer["data"].is_string()) return fail("the payload has no data text");
    engine::JsonDocument inner;
    if (!engine::Json::TryParseDocument(outer["data"].get<std::string>(), inner, &reason)) {
        return fail(engine::Json::ErrorWithoutExcerpt(reason));
    }
    if (!inner.is_object()) return fail("the data is no object");
    // Tells absent from wrong: a missing name gives an empty text and is accepted, while a number
    // or a JSON null gives nullopt and fails the whole payload.
    const auto text = [&](const char* name) -> std::optional<std::string> {
        if (!inner.contains(name)) return std::string();
        if (!inner[name].is_string()) return std::nullopt;
        return inner[name].get<std::string>();
    };
    const auto readKey = text("key");
    const auto readData = text("data");
    if (!readKey || !readData) return fail("key and data must be texts");
    // Assigned only after both values have been read, so a caller never sees one without the
    // other.
    key = *readKey;
    data = *readData;
    return true;
}

// Send calls this twice, once for the real body and once with withheld values for the log, so it
// must stay free of side effects.
std::string TBPushNotificationsAPIRequester::RequestBody(const std::string& userId, const std::string& pushSdk,
                                                         const std::string& pushToken) {
    const auto& core = Base::TBBase::RuntimeCoreDataIfAny();
    const std::string language = engine::Utf::ToLowerAscii(Base::ToString(Base::TBBaseLanguageManager::Instance().Language()));
    return Base::TBWebRequestUtils::DictionaryToJSONString({
        {"userId", userId},
        {"platform", core.buildInformationData.platform},
        {"pushSdk", pushSdk},
        {"pushToken", pushToken},
        {"bundleId", engine::Application::identifier()},
        {"language", language},
    });
}

// Success means an integer "code" of 0 and nothing else. {"code":0} gives {true, 0}, {"code":7}
// gives {false, 7}, and {"code":"0"} gives {false, -1} because a text is not converted. Blank,
// unparsable and non-object replies also end as -1.
std::pair<bool, int> TBPushNotificationsAPIRequester::ReadAnswer(std::string_view text) {
    if (engine::Utf::IsBlank(text)) {
        TBPushNotificationsLogger::LogError(ClassName, "no response data received from backend.");
        return {false, -1};
    }
    engine::JsonDocument answer;
    std::string reason;
    if (!engine::Json::TryParseDocument(text, answer, &reason) || !answer.is_object()) {
        // The reason is empty when the text parsed but was, say, an array; the fixed wording
        // covers that case.
        TBPushNotificationsLogger::LogError(ClassName, "Error parsing response: " +
                                                           (reason.empty() ? std::string("not an object") : engine::Json::ErrorWithoutExcerpt(reason)));
        return {false, -1};
    }
    int code = -1;
    if (answer.contains("code") && answer["code"].is_number_integer()) code = answer["code"].get<int>();
    return {code == 0, code};
}

// Blank input ends here with a log line and no request; the callback runs only after a response
// has been read.
void TBPushNotificationsAPIRequester::RegisterDeviceWithUserIdForNotifications(const std::string& userId, const std::string& pushSdk,
                                                                               const std::string& pushToken, CompletionCallback callback) {
    if (engine::Utf::IsBlank(userId) || engine::Utf::IsBlank(pushToken)) {
        TBPushNotificationsLogger::LogError(ClassName, "User Id or Client Id is null or empty, can't register device for notifications.");
        return;
    }
    Send(userId, pushSdk, pushToken, std::move(callback));
}

// For a device without a known user: the body still carries "userId", as an empty text.
void TBPushNotificationsAPIRequester::RegisterDeviceForNotifications(const std::string& pushSdk, const std::string& pushToken,
                                                                     CompletionCallback callback) {
    if (engine::Utf::IsBlank(pushToken)) {
        TBPushNotificationsLogger::LogError(ClassName, "Client Id is null or empty, can't register device for notifications.");
        return;
    }
    Send("", pushSdk, pushToken, std::move(callback));
}

void TBPushNotificationsAPIRequester::Send(const std::string& userId, const std::string& pushSdk, const std::string& pushToken,
                                           CompletionCallback callback) {
    // All trailing slashes are stripped next, so the join with the API path does not depend on how
    // the base address is written.
    std::string url = Base::TBBaseUIS::GetRegionBasedUrl();
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += BindPushNotificationsAPI;
    const std::string body = RequestBody(userId, pushSdk, pushToken);
    // The logged body names the user and the device only by the length of their texts.
    TBPushNotificationsLogger::Log(ClassName, "Prepared register request to " + url + " with request body: " +
                                                  RequestBody(TBPushNotificationsLogger::Withheld(userId), pushSdk,
                                                              TBPushNotificationsLogger::Withheld(pushToken)));
    auto configuration = std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(
        url, std::map<std::string, std::string>{{"Content-Type", "application/json"}, {"x-user-api-version", APIVersion}}, body,
        "application/json");
    // The response listener keeps its own copy of the callback, since the parameters of Send may
    // be gone by the time the response arrives.
    Base::TBWebRequest::Create(configuration, [callback = std::move(callback)](Base::TBWebRequest& request) {
        request.OnRequestDone.Add([callback](const Base::TBWebRequestResponseData& response) {
            TBPushNotificationsLogger::Log(ClassName, "TBWebRequestOnRequestDone: " + response.TextData());
            const auto [success, code] = ReadAnswer(response.TextData());
            if (callback) callback(success, code);
        });
    });
}

// The two kinds of notification share one parse and differ only in the event raised. A payload
// that fails to parse raises neither; its error has already been logged.
void IPushNotificationPlatform::DeliverPayload(std::string_view payload, bool opened) {
    std::string key;
    std::string data;
    if (!TBPushNotificationUtility::TryGetNotificationData(payload, key, data)) return;
    (opened ? OnPushNotificationOpened : OnPushNotificationReceived).Invoke(key, data);
}

// Makes no backend call: the user id is ignored and success is reported before the method returns.
void TBPushNotificationPlatformAndroid::RegisterForPushNotifications(const std::string&, CompletionCallback callback) { Succeed(callback); }

void TBPushNotificationPlatformAndroid::UnregisterForPushNotifications(const std::string&, CompletionCallback callback) {
    Succeed(callback);
}

void TBPushNotificationsPlatformEngineEditor::Initialize() {
    TBPushNotificationsLogger::Log("TBPushNotificationsPlatformEngineEditor", "Initialize");
}

TBPushNotificationPlatformIOS::~TBPushNotificationPlatformIOS() {
    if (auto* listener = _listener.get()) {
        // The handlers come off before the object is destroyed, so nothing the listener raises
        // afterwards can reach this platform.
        listener->OnPushNotificationReceived.Remove(engine::Bind(this, &TBPushNotificationPlatformIOS::HandleOnPayloadReceived));
        listener->OnPushNotificationOpened.Remove(engine::Bind(this, &TBPushNotificationPlatformIOS::HandleOnPayloadOpened));
        engine::Destroy(listener->gameObject());
    }
}

void TBPushNotificationPlatformIOS::Initialize() {
    // A second call must not add another listener, or each payload would be delivered twice.
    if (_listener) return;
    auto* object = engine::GameObject::Create(TBPushNotificationsNativeListener::ObjectName);
    _listener = object->AddComponent<TBPushNotificationsNativeListenerIOS>();
    _listener->OnPushNotificationReceived.Add(engine::Bind(this, &TBPushNotificationPlatformIOS::HandleOnPayloadReceived));
    _listener->OnPushNotificationOpened.Add(engine::Bind(this, &TBPushNotificationPlatformIOS::HandleOnPayloadOpened));
}

// The requester refuses a blank token too; checking here first gives the log a message that names
// the missing device token.
void TBPushNotificationPlatformIOS::RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) {
    if (engine::Utf::IsBlank(GetPushToken())) {
        TBPushNotificationsLogger::LogError(ClassName, "RegisterDeviceForNotifications: Device token is null, won't continue");
        return;
    }
    TBPushNotificationsAPIRequester::RegisterDeviceWithUserIdForNotifications(userId, APNSPush, GetPushToken(), std::move(callback));
}

void TBPushNotificationPlatformIOS::UnregisterForPushNotifications(const std::string&, CompletionCallback) {
    TBPushNotificationsLogger::Log(ClassName, "Unregistering for push notifications is not supported on platform");
}

// Shares the iOS platform's listener but makes its own device token, kept in the preferences so
// that the device keeps its identity between runs.
void TBPushNotificationPlatformDesktop::Initialize() {
    TBPushNotificationPlatformIOS::Initialize();
    std::string token = engine::PlayerPrefs::GetString(TokenPrefsKey);
    // Only the length is checked. An absent token is empty and so is replaced, as is one of any
    // other length.
    if (token.size() != 32) {
        std::random_device device;
        std::ostringstream hex;
        // Four 32-bit values of 8 hex digits each make the 32 characters tested above. The zero
        // fill matters: 0x1f becomes "0000001f", whereas "1f" would leave the token short and have
        // it replaced at the next start. The width applies to one output only, so it is set again
        // in each round.
        for (int i = 0; i < 4; ++i) hex << std::hex << std::setw(8) << std::setfill('0') << device();
        token = hex.str();
        engine::PlayerPrefs::SetString(TokenPrefsKey, token);
        engine::PlayerPrefs::Save();
    }
    SetDeviceToken(token);
}

// Differs from the iOS version in the push SDK name it sends, and leaves the blank-token check to
// the requester.
void TBPushNotificationPlatformDesktop::RegisterForPushNotifications(const std::string& userId, CompletionCallback callback) {
    TBPushNotificationsAPIRequester::RegisterDeviceWithUserIdForNotifications(userId, DesktopPush, GetPushToken(), std::move(callback));
}

// The proxy constructed last becomes the instance.
TBBasePushNotificationsProxy::TBBasePushNotificationsProxy() { ProxyInstance() = this; }

TBBasePushNotificationsProxy::~TBBasePushNotificationsProxy() {
    // If A is made, then B, destroying A leaves B as the instance; without the comparison it would
    // be lost.
    if (ProxyInstance() == this) ProxyInstance() = nullptr;
}

TBBasePushNotificationsProxy* TBBasePushNotificationsProxy::Instance() { return ProxyInstance(); }

// The push module subscribes to this event in its Initialize; until there is a subscriber, a call
// has no effect and the callback is not run.
void TBBasePushNotificationsProxy::RegisterUserForPushNotifications(const std::string& userId, CompletionCallback callback) {
    if (!OnRegisterForPushNotificationsRequested.empty()) OnRegisterForPushNotificationsRequested.Invoke(userId, std::move(callback));
}

void TBBasePushNotificationsProxy::UnregisterUserForPushNotifications(const std::string& userId, CompletionCallback callback) {
    if (!OnUnregisterForPushNotificationsRequested.empty()) OnUnregisterForPushNotificationsRequested.Invoke(userId, std::move(callback));
}

}  // namespace TB::PushNotifications
