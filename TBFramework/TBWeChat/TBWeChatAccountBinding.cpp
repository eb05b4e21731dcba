/*
 * Connects the framework's event bus with the WeChat account backend: a bus request comes in, the
 * token is taken from the account facade, an HTTP request goes out, and the reading of its JSON
 * answer is published back on the bus. The manager does the bus side and the request processor the
 * HTTP side; they meet in the processor's completion events, which the manager refills before each
 * request. Callbacks hold a weak pointer to their owner's alive flag, because an answer can arrive
 * after the owner is gone. Requests for another SDK key are ignored.
 */
#include "TBFramework/TBWeChat/TBWeChatAccountBinding.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBWeChat/TBWeChatData.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "engine/text/UriEscape.h"

namespace TB::WeChat {
namespace {

namespace Events = Base::EventAggregator;
using Base::EventAggregator::TBBaseEventAggregator;

void Log(const char* tag, const std::string& text) { TBWeChatLogger::Log(tag, text); }

// The answers name WeChat users and tickets: only their size and code go to the log.
std::string Described(const std::string& json) {
    // A 40-byte answer with code 0 gives "code 0 (40 bytes)"; an empty body gives "0 bytes, not an
    // answer".
    TBWeChatAccountBindingResponseData answer;
    const bool parsed = !json.empty() && engine::Json::FromJson(json, answer);
    return parsed ? "code " + std::to_string(answer.code) + " (" + std::to_string(json.size()) + " bytes)"
                  : std::to_string(json.size()) + " bytes, not an answer";
}

// Asked anew on each call, so a request carries the token of the account signed in at that moment.
std::string Token() { return Base::TBBaseAccountProxyManager::Instance().GetAccountToken(); }

// Subscribes or unsubscribes with the same call, so both directions name the same handlers. The
// handler is built afresh each time, so removal rests on engine::Bind giving an equal handler for
// the same object and method.
template <class E, class Handler>
void Listen(bool on, Handler handler) {
    auto& event = TBBaseEventAggregator::GetEvent<E>();
    on ? event.Subscribe(handler) : event.Unsubscribe(handler);
}

}  // namespace

// Built on the first call and handed out by reference afterwards. Two of the keys also exist as
// constants of TBWeChatAccountBindingManager, and a failed binding publishes such a key instead of
// its text, so key and constant must be spelled alike in both places.
const std::map<std::string, std::string>& TBWeChatMessages::Table() {
    static const std::map<std::string, std::string> table = {
        {"BindingPageSkipButtonTextKey", "跳过"},
        {"BindingPageMessageTextKey", "绑定微信号后，可以通过微信查看学习报告和最新内容"},
        {"BindingAccountTextKey", "绑定微信"},
        {"UnbindingAccountButtonTextKey", "解绑微信"},
        {"BindingPageAccountBindingButtonTextKey", "绑定微信"},
        {"BindingQRCodePageHeaderTextKey", "绑定微信"},
        {"BindingQRCodePageIntroductionTextKey", "微信扫描二维码，\n关注成功后即可收到学习报告"},
        {"BindingQRCodePageSafeTipMessageTextKey", "为确保账户安全，请家长使用本人微信扫码绑定"},
        {"BindingQRCodeTimeOutMessageTextKey", "二维码已过期，\n您可以刷新二维码重新扫描，或关闭窗口"},
        {"BindingSuccessfulTextKey", "绑定成功"},
        {"BindingFailedTextKey", "绑定失败!"},
        {"UnbindingConfirmMessageTextKey", "确定解绑微信吗?"},
        {"UnbindingSuccessfulTextKey", "解绑成功!"},
        {"UnbindingFailedTextKey", "解绑失败!"},
        {"AccountBindingKnownButtonTextKey", "知道了"},
        {"AccountBindingOKButtonTextKey", "确定"},
        {"AccountBindingCancelButtonTextKey", "取消"},
        {"BindingSuccessfulQRCodeIntroductionTextKey", "关注微信公众号，即可微信查看学习报告，获得更多会员福利"},
        {"BindingSuccessfulQRCodeScanFlowTextKey", "扫描关注或保存二维码 > 打开微信 > 扫一扫 > 扫码保存的二维码"},
        {"BindingSuccessfulSaveQRCodeOpenAppButtonTextKey", "保存二维码并启动微信"},
        {"AccountAlreadyBindTextKey", "您的微信已绑定其他账号，\n请先解绑后重试。"},
    };
    return table;
}

// A base of "host/" comes back as "host", so that adding "/s/wechat/unbind" gives one slash
// between them and not two. Code that appends a path has to begin it with "/".
std::string TBWeChatAPICalls::GetBasicURL() {
    std::string base = Base::TBBaseUIS::GetUrlBasedOnAccountType();
    // The endpoint list writes its addresses with a closing "/", the paths begin with one.
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

TBWeChatDataAccountBindingRequestProcessor::~TBWeChatDataAccountBindingRequestProcessor() {
    // A slot is null when nothing of its kind was sent, or when the POST was refused for lack of a
    // token.
    for (auto* request : {&_status, &_qrCode, &_picture, &_bind, &_unbind})
        if (*request) (*request)->StopRequest();
}

// Stores the request as the current one of its kind and stops the one it replaces. The new request
// already exists when the old one is stopped, since it is made as the argument of this call. It
// may be null, which leaves the slot empty.
void TBWeChatDataAccountBindingRequestProcessor::Keep(std::shared_ptr<Base::TBWebRequest>& slot,
                                                      std::shared_ptr<Base::TBWebRequest> request) {
    if (slot && slot != request) slot->StopRequest();
    slot = std::move(request);
}

// Bound needs both the flag and code 0. The code starts at -1 in the record, so an answer whose
// code was not filled in does not count as bound; neither does an empty or unreadable one.
bool TBWeChatDataAccountBindingRequestProcessor::IsBound(const std::string& json) {
    TBWeChatGetWeChatBindingStatusResponseData answer;
    return !json.empty() && engine::Json::FromJson(json, answer) && answer.data && answer.code == 0;
}

// The empty key is the sign of success, and the caller derives its success flag from it, so each
// failure has to return a non-empty key. Code 0 gives the empty key, 4033 gives
// AccountAlreadyBindTextKey, and 500 or unreadable text gives BindingFailedTextKey.
std::string TBWeChatDataAccountBindingRequestProcessor::BindingMessageKey(const std::string& json) {
    TBWeChatAccountBindingResponseData answer;
    if (json.empty() || !engine::Json::FromJson(json, answer)) return TBWeChatAccountBindingManager::BindingFailedTextKey;
    if (answer.code == 0) return {};
    return answer.code == 4033 ? TBWeChatAccountBindingManager::AccountAlreadyBindTextKey
                               : TBWeChatAccountBindingManager::BindingFailedTextKey;
}

bool TBWeChatDataAccountBindingRequestProcessor::IsUnbound(const std::string& json) {
    TBWeChatAccountBindingResponseData answer;
    return !json.empty() && engine::Json::FromJson(json, answer) && answer.code == 0;
}

// An HTTP failure reaches the callback as empty text, which IsBound reads as false: listeners
// cannot tell "not bound" from "could not ask".
void TBWeChatDataAccountBindingRequestProcessor::RequestGetWeChatBindingStatus(const std::string& token) {
    const std::weak_ptr<bool> alive = _alive;
    Keep(_status, TBWeChatAPIRequest::GetRequest(TBWeChatAPICalls::GetBasicURL() + TBWeChatAPICalls::BindStatus,
                                                 TBWeChatAPICalls::BindStatus, token, [this, alive](const std::string& json) {
                                                     if (!alive.lock()) return;
                                                     Log(ClassName, "Get WeChat Binding Status Request Completed with JSON: " + json);
                                                     OnWeChatAccountBindingStatusUpdated.Invoke(IsBound(json));
                                                 }));
}

// Works in two steps: the first answer gives the lifetime and the picture's address, the second
// request fetches the picture's bytes. The completion event is raised after the second step, or at
// the first one that fails.
void TBWeChatDataAccountBindingRequestProcessor::RequestGetTempQRCode(const std::string& token) {
    const std::string bundle = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleIdentifier;
    // The bundle id is escaped so that it stays a single query value. The API key is made from the
    // bare path, without this query.
    const std::string url = TBWeChatAPICalls::GetBasicURL() + TBWeChatAPICalls::TempQRCode + "?bundleId=" +
                            engine::UriEscape::EscapeDataString(bundle);
    const std::weak_ptr<bool> alive = _alive;
    Keep(_qrCode, TBWeChatAPIRequest::GetRequest(url, TBWeChatAPICalls::TempQRCode, token, [this, alive](const std::string& json) {
        if (!alive.lock()) return;
        // The answer holds the ticket's address: only its size is logged.
        Log(ClassName, "GetTempQRCode Request Completed with JSON: " + std::to_string(json.size()) + " bytes");
        TBWeChatGetTempQRCodeResponseData answer;
        if (json.empty() || !engine::Json::FromJson(json, answer) || answer.code != 0 || !answer.data)
            return CompleteQRCode(0, {});
        // Kept in a member because the picture arrives later. A lifetime of 300 is passed on as
        // 300, a negative one becomes 0.
        _expireTime = std::max<int64_t>(0, answer.data->expireAt);
        Keep(_picture, TBWeChatAPIRequest::GetBytesRequest(answer.data->url, [this, alive](const std::string& bytes) {
            if (!alive.lock()) return;
            if (bytes.empty()) return CompleteQRCode(0, {});
            CompleteQRCode(_expireTime, std::vector<uint8_t>(bytes.begin(), bytes.end()));
        }));
    }));
}

// Success and failure both end here. Listeners must judge by the empty bytes and not by the time,
// because a valid answer may carry a lifetime of 0 as well.
void TBWeChatDataAccountBindingRequestProcessor::CompleteQRCode(int64_t expireTime, std::vector<uint8_t> bytes) {
    OnGetTempQRCodeRequestComplete.Invoke(expireTime, std::move(bytes));
}

// With an empty token PostRequest sends nothing and calls the callback before it returns, so the
// completion event then fires during this call, with BindingFailedTextKey.
void TBWeChatDataAccountBindingRequestProcessor::RequestWeChatAccountBinding(const std::string& weChatCode, const std::string& token) {
    TBWeChatAccountBindingRequestData body;
    body.code = weChatCode;
    body.bundleId = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.bundleIdentifier;
    body.platform = Base::TBBase::RuntimeCoreDataIfAny().buildInformationData.platform;
    const std::weak_ptr<bool> alive = _alive;
    Keep(_bind, TBWeChatAPIRequest::PostRequest(TBWeChatAPICalls::GetBasicURL() + TBWeChatAPICalls::BindByApp,
                                                TBWeChatAPICalls::BindByApp, engine::Json::ToJson(body), token,
                                                [this, alive](const std::string& json) {
                                                    if (!alive.lock()) return;
                                                    Log(ClassName, "WeChat Account Binding Request Completed with JSON: " + Described(json));
                                                    const std::string key = BindingMessageKey(json);
                                                    OnWeChatAccountBindingComplete.Invoke(key.empty(), key);
                                                }));
}

// The body is empty, so the API key covers the path alone. An empty token is answered with false
// at once, as for binding.
void TBWeChatDataAccountBindingRequestProcessor::RequestWeChatAccountUnBinding(const std::string& token) {
    Log(ClassName, "Requesting to unbind WeChat Account.");
    const std::weak_ptr<bool> alive = _alive;
    Keep(_unbind, TBWeChatAPIRequest::PostRequest(TBWeChatAPICalls::GetBasicURL() + TBWeChatAPICalls::Unbind, TBWeChatAPICalls::Unbind, "",
                                                  token, [this, alive](const std::string& json) {
                                                      if (!alive.lock()) return;
                                                      Log(ClassName, "WeChat Account Unbinding Request Completed with JSON: " + Described(json));
                                                      OnWeChatAccountUnBindingComplete.Invoke(IsUnbound(json));
                                                  }));
}

TBWeChatAccountBindingManager::~TBWeChatAccountBindingManager() { Listen(false); }

// The flag makes repeated calls harmless and lets the destructor run without a prior Initialize.
void TBWeChatAccountBindingManager::Listen(bool on) {
    if (_listening == on) return;
    _listening = on;
    using M = TBWeChatAccountBindingManager;
    // The qualified name is needed: inside the class, plain Listen finds the member function,
    // which hides the template above.
    WeChat::Listen<Events::OnAccountBindingStatusRequested>(on, engine::Bind(this, &M::HandleStatusRequested));
    WeChat::Listen<Events::OnAccountBindingQRCodeDataRequested>(on, engine::Bind(this, &M::HandleQRCodeRequested));
    WeChat::Listen<Events::OnAccountBindingRequested>(on, engine::Bind(this, &M::HandleBindingRequested));
    WeChat::Listen<Events::OnAccountUnBindingRequested>(on, engine::Bind(this, &M::HandleUnbindingRequested));
}

void TBWeChatAccountBindingManager::Initialize(int boundCheckTimes, int boundCheckInterval) {
    // Taken over on every call, even when already listening. The QR code handler reads both
    // numbers when its answer arrives, so later values apply to a request already under way.
    _boundCheckTimes = boundCheckTimes;
    _boundCheckInterval = boundCheckInterval;
    if (_listening) return;
    // Opening WeChat is the module's own handler (TBWeChat::OpenWeChat); the rest are heard here.
    Listen(true);
    // Announced after subscribing, so that a request made in reply to the announcement is heard.
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingEnabled>().Publish(SDKKey, TBWeChatMessages::Table());
}

void TBWeChatAccountBindingManager::AccountBindingCanceled() {
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingCanceled>().Publish(SDKKey);
}

void TBWeChatAccountBindingManager::HandleStatusRequested(const std::string& sdkKey) {
    if (sdkKey != SDKKey) return;
    // Without clearing, each request would leave one more listener behind, and the third answer
    // would be published three times. It also drops listeners that others added through
    // Processor(), so those last only until the next request.
    _processor.OnWeChatAccountBindingStatusUpdated.Clear();
    _processor.OnWeChatAccountBindingStatusUpdated.Add([](bool bound) {
        TBBaseEventAggregator::GetEvent<Events::OnAccountBindingStatusUpdated>().Publish(SDKKey, bound);
    });
    _processor.RequestGetWeChatBindingStatus(Token());
}

void TBWeChatAccountBindingManager::HandleQRCodeRequested(const std::string& sdkKey) {
    if (sdkKey != SDKKey) return;
    _processor.OnGetTempQRCodeRequestComplete.Clear();
    // One answer leads either to the failure event alone or to two events in a fixed order: first
    // the check limits, then the lifetime with the picture.
    _processor.OnGetTempQRCodeRequestComplete.Add([this](int64_t expireTime, std::vector<uint8_t> bytes) {
        if (bytes.empty()) {
            TBBaseEventAggregator::GetEvent<Events::OnAccountBindingQRCodeDataRequestFailed>().Publish(SDKKey);
            return;
        }
        TBBaseEventAggregator::GetEvent<Events::OnAccountBindingScanQRCodeTimeLimitationDataLoaded>().Publish(SDKKey, _boundCheckTimes,
                                                                                                          _boundCheckInterval);
        TBBaseEventAggregator::GetEvent<Events::OnAccountBindingQRCodeDataLoaded>().Publish(SDKKey, expireTime, bytes);
    });
    _processor.RequestGetTempQRCode(Token());
}

// Runs in three steps: WeChat authorises and returns a code, the processor sends that code with
// the token, and the result is published with its message key. When WeChat is missing, the
// not-installed event is the only answer.
void TBWeChatAccountBindingManager::HandleBindingRequested(const std::string& sdkKey) {
    if (sdkKey != SDKKey) return;
    if (!TBWeChat::IsWeChatAppInstalled()) {
        TBBaseEventAggregator::GetEvent<Events::OnAccountBindingSDKNotInstalled>().Publish(SDKKey);
        return;
    }
    // The token of the request, taken now: the login code may come back after a change of user.
    const std::string token = Token();
    const std::weak_ptr<bool> alive = _alive;
    TBWeChat::AuthLoginWeChat([this, alive, token](const std::string& code) {
        if (!alive.lock()) return;
        // The listener is attached before the request is made, since a refused POST answers
        // immediately. The same order matters for unbinding.
        _processor.OnWeChatAccountBindingComplete.Clear();
        _processor.OnWeChatAccountBindingComplete.Add([](bool success, std::string key) {
            TBBaseEventAggregator::GetEvent<Events::OnAccountBindingComplete>().Publish(SDKKey, success, key);
        });
        _processor.RequestWeChatAccountBinding(code, token);
    });
}

// The success flag is true only for a readable answer with code 0; a missing token, an HTTP
// failure and a refusal by the backend all publish false.
void TBWeChatAccountBindingManager::HandleUnbindingRequested(const std::string& sdkKey) {
    if (sdkKey != SDKKey) return;
    _processor.OnWeChatAccountUnBindingComplete.Clear();
    _processor.OnWeChatAccountUnBindingComplete.Add([](bool success) {
        TBBaseEventAggregator::GetEvent<Events::OnAccountUnBindingComplete>().Publish(SDKKey, success);
    });
    _processor.RequestWeChatAccountUnBinding(Token());
}

}  // namespace TB::WeChat
