#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "app/shell/QLParentsLockAccessPoint.h"
#include "engine/core/Task.h"

namespace TB::QL::GameManagement {

// Published once, when the account is first seen following the SCRM enterprise WeChat account.
class CRMWeCorpFollowedEvent : public Base::EventAggregator::TBBaseEventBase<> {};

// Binding the account to WeChat, opening the WeChat mini programs (official account,
// enterprise WeChat) and the hint that WeChat is missing. One binding runs at a time: later
// TryBindWeChat calls join it and hear its one result. A binding the user walks away from
// fails after 8 s of game time. Main thread only.
class WechatHelper {
public:
    static constexpr const char* ClassName = "WechatHelper";
    static constexpr float BindTimeOutSeconds = 8.0f;
    static constexpr const char* HasBeenFollowedWeCorpKey = "QL_HasBeenFollowedWeCorp";
    static constexpr const char* NoWeChatText = "请下载微信客户端\n订阅学习报告";

    enum class MiniProgramTag { OfficialAccount = 0, CRM = 1, EnterpriseWeChat = 2 };
    enum class BindResult { NoWeChatInstalled = 0, Failed = 1, Success = 2 };

    using BindCallback = std::function<void(BindResult)>;

    WechatHelper() = default;
    ~WechatHelper();
    WechatHelper(const WechatHelper&) = delete;
    WechatHelper& operator=(const WechatHelper&) = delete;

    // Both false while the account module is offline.
    void CheckOfficialAccountState(bool& isBind, bool& isFollow) const;
    void CheckLessonReportWeCorpState(bool& isBind, bool& isFollow) const;
    bool CheckSCRMWeCorpHasBeenFollowed();
    // Always the official account: this app offers no enterprise-WeChat binding instead.
    bool ShouldBindOfficialAccount() const { return true; }
    bool IsWeChatInstalled() const;
    bool IsUserBindToWeChat() const;

    // The parental gate first; not passed answers Failed.
    void TryBindToWeChat(const std::string& accessPoint, QLParentsLockAccessPoint lockPoint, BindCallback callback);
    void TryBindWeChat(const std::string& accessPoint, BindCallback callback);
    bool IsBinding() const { return !_bindWeChatCallback.empty(); }

    void OpenOfficialAccountMiniProgram(QLParentsLockAccessPoint lockPoint, std::function<void()> callback);
    void OpenEnterpriseWeChatMiniProgram(QLParentsLockAccessPoint lockPoint, std::function<void()> callback);
    // True when WeChat was asked to open the mini program of that tag; `callback` hears false at
    // once otherwise, and true when the app regains focus after it opened.
    bool OpenWeChatMiniProgram(MiniProgramTag tag, const std::string& pathParam, std::function<void(bool)> callback);

    void ShowNoWeChatPopup() { ShowPopupWindow(NoWeChatText); }
    void ShowPopupWindow(const std::string& text);

private:
    struct Countdown {
        bool stopped = false;
    };

    void CheckBind();
    void Finish(BindResult result);
    void StartCountdown();
    void StopCountdown();
    static engine::Task<void> RunCountdown(std::shared_ptr<Countdown> countdown, WechatHelper* self);
    void SubscribeBindingEvents();
    void UnsubscribeBindingEvents();
    void HandleOnAccountBindingRequestComplete(bool success, std::string message);
    void HandleOnAccountBindingCanceled();
    void HandleOnApplicationFocus(bool focused);
    void ShowFollowOfficialWeChatAccountPopup();

    std::function<void(bool)> _openMiniProgramCallback;
    std::vector<BindCallback> _bindWeChatCallback;
    std::shared_ptr<Countdown> _timeOut;
    engine::Task<void> _timeOutTask;
    bool _listensForFocus = false;
};

const char* ToString(WechatHelper::MiniProgramTag tag);
const char* ToString(WechatHelper::BindResult result);

}  // namespace TB::QL::GameManagement
