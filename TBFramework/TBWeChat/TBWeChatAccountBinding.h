#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Base {
class TBWebRequest;
}

namespace TB::WeChat {

struct TBWeChatAccountBindingRequestData {
    std::string code;
    std::string bundleId;
    std::string platform;
};
ENGINE_JSON_RECORD(TBWeChatAccountBindingRequestData, code, bundleId, platform)

struct TBWeChatAccountBindingResponseData {
    int code = -1;
    std::string message;
};
ENGINE_JSON_RECORD(TBWeChatAccountBindingResponseData, code, message)

// `expireAt`: the seconds the code lives from this answer on (a lifetime, so a wrong clock on the
// device does not matter).
struct TBWeChatTempQRCodeData {
    int64_t expireAt = 0;
    std::string url;
};
ENGINE_JSON_RECORD(TBWeChatTempQRCodeData, expireAt, url)

struct TBWeChatGetTempQRCodeResponseData {
    int code = -1;
    std::optional<TBWeChatTempQRCodeData> data;
};
ENGINE_JSON_RECORD(TBWeChatGetTempQRCodeResponseData, code, data)

struct TBWeChatGetWeChatBindingStatusResponseData {
    bool data = false;
    int code = -1;
    std::string message;
};
ENGINE_JSON_RECORD(TBWeChatGetWeChatBindingStatusResponseData, data, code, message)

// The binding screens' texts, key to text; the account module gets them with the announcement.
struct TBWeChatMessages {
    static const std::map<std::string, std::string>& Table();
};

// The WeChat account backend's addresses: on the account service of the signed-in account's type.
struct TBWeChatAPICalls {
    static constexpr const char* BindByApp = "/s/wechat/bindByApp";
    static constexpr const char* Unbind = "/s/wechat/unbind";
    static constexpr const char* TempQRCode = "/s/wechat/tempQRCode";
    static constexpr const char* BindStatus = "/s/wechat/bind/status";
    static std::string GetBasicURL();
};

// The binding's backend requests, each answered once through its completion event. The events
// are shared by all requests of a kind; one of a kind runs at a time (a new one replaces it).
// Main thread only.
class TBWeChatDataAccountBindingRequestProcessor {
public:
    static constexpr const char* ClassName = "TBWeChatDataAccountBindingRequestProcessor";

    ~TBWeChatDataAccountBindingRequestProcessor();

    engine::Event<int64_t, std::vector<uint8_t>> OnGetTempQRCodeRequestComplete;  // 0 and no bytes on failure
    engine::Event<bool, std::string> OnWeChatAccountBindingComplete;           // success, message key
    engine::Event<bool> OnWeChatAccountUnBindingComplete;
    engine::Event<bool> OnWeChatAccountBindingStatusUpdated;

    void RequestGetWeChatBindingStatus(const std::string& token);
    void RequestGetTempQRCode(const std::string& token);
    void RequestWeChatAccountBinding(const std::string& weChatCode, const std::string& token);
    void RequestWeChatAccountUnBinding(const std::string& token);

    // The answers' readings.
    static bool IsBound(const std::string& json);
    // The message key of a bind answer; empty for a success.
    static std::string BindingMessageKey(const std::string& json);
    static bool IsUnbound(const std::string& json);

private:
    void Keep(std::shared_ptr<Base::TBWebRequest>& slot, std::shared_ptr<Base::TBWebRequest> request);
    void CompleteQRCode(int64_t expireTime, std::vector<uint8_t> bytes);

    std::shared_ptr<Base::TBWebRequest> _status, _qrCode, _picture, _bind, _unbind;
    int64_t _expireTime = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// WeChat's side of the account binding: hears the account module's requests on the framework
// bus (the SDK key "WeChat" first; the token comes from the account facade) and answers there.
// Made by the WeChat module once its CMS data are in. Main thread only.
class TBWeChatAccountBindingManager {
public:
    static constexpr const char* ClassName = "TBWeChatAccountBindingManager";
    static constexpr const char* SDKKey = "WeChat";
    static constexpr const char* AccountAlreadyBindTextKey = "AccountAlreadyBindTextKey";
    static constexpr const char* BindingFailedTextKey = "BindingFailedTextKey";

    ~TBWeChatAccountBindingManager();

    // Subscribes and announces binding (OnAccountBindingEnabled with the WeChat texts); once.
    void Initialize(int boundCheckTimes, int boundCheckInterval);
    // WeChat reported the authorisation cancelled or denied.
    void AccountBindingCanceled();

    TBWeChatDataAccountBindingRequestProcessor& Processor() { return _processor; }
    int BoundCheckTimes() const { return _boundCheckTimes; }
    int BoundCheckInterval() const { return _boundCheckInterval; }

private:
    void HandleStatusRequested(const std::string& sdkKey);
    void HandleQRCodeRequested(const std::string& sdkKey);
    void HandleBindingRequested(const std::string& sdkKey);
    void HandleUnbindingRequested(const std::string& sdkKey);
    void Listen(bool on);

    TBWeChatDataAccountBindingRequestProcessor _processor;
    int _boundCheckTimes = 0;
    int _boundCheckInterval = 0;
    bool _listening = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace TB::WeChat
