/*
 * Handles WeChat binding, follow checks and mini programs. Binding requests pass the parental gate
 * and join a queue; the first one logs the user in if needed, checks the installation and opens
 * the binding, and one result then answers the whole queue. A binding that was opened ends through
 * its completion event or a countdown, and both go through the same handler. Mini programs use a
 * separate path: the launch is made while listening for focus, and the app regaining focus counts
 * as the user's return.
 */
#include "app/shell/WechatHelper.h"

#include <utility>

#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "app/analytics/QLAnalytics.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/core/QLLogger.h"
#include "app/shell/QLParentsLock.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/UserGuide/FollowOfficialWeChatAccountPopup.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"

namespace TB::QL::GameManagement {
namespace {

using Account::TBAccountBindingManager;
using Base::TBBaseAccountProxyManager;
using Common::Popup::QLPopupManager;

void Log(const std::string& text, QLLogger::Type type = QLLogger::Type::Log) { QLLogger::Log(WechatHelper::ClassName, text, type); }

}  // namespace

// These texts are compared with the tags in the mini program configuration, so changing one here
// stops its program from being found.
const char* ToString(WechatHelper::MiniProgramTag tag) {
    switch (tag) {
        case WechatHelper::MiniProgramTag::OfficialAccount: return "OfficialAccount";
        case WechatHelper::MiniProgramTag::CRM: return "CRM";
        case WechatHelper::MiniProgramTag::EnterpriseWeChat: return "EnterpriseWeChat";
    }
    return "";
}

const char* ToString(WechatHelper::BindResult result) {
    switch (result) {
        case WechatHelper::BindResult::NoWeChatInstalled: return "NoWeChatInstalled";
        case WechatHelper::BindResult::Failed: return "Failed";
        case WechatHelper::BindResult::Success: return "Success";
    }
    return "";
}

WechatHelper::~WechatHelper() {
    // Marks a waiting countdown as stopped, so that it does not call into the destroyed helper
    // when it wakes.
    StopCountdown();
    UnsubscribeBindingEvents();
    if (_listensForFocus) engine::Application::focusChanged().Remove(engine::Bind(this, &WechatHelper::HandleOnApplicationFocus));
}

void WechatHelper::CheckOfficialAccountState(bool& isBind, bool& isFollow) const {
    isBind = isFollow = false;
    // Offline both flags stay false, so false can mean that the state could not be asked, not just
    // that the account is unbound.
    if (!GameManager::UserState().IsOnline()) return;
    isBind = TBBaseAccountProxyManager::Instance().IsUserBoundToWeChat(isFollow);
}

void WechatHelper::CheckLessonReportWeCorpState(bool& isBind, bool& isFollow) const {
    isBind = isFollow = false;
    if (!GameManager::UserState().IsOnline()) return;
    isBind = TBBaseAccountProxyManager::Instance().IsUserBoundToWeCorp(isFollow);
}

bool WechatHelper::CheckSCRMWeCorpHasBeenFollowed() {
    // A stored key settles the question for good: it is not tied to a user, and it answers true
    // even when nobody is logged in.
    if (QLPlayerPrefsHelper::HasKey(HasBeenFollowedWeCorpKey)) return true;
    if (!GameManager::UserState().IsUserLoggedIn()) return false;
    bool following = false;
    TBBaseAccountProxyManager::Instance().IsUserBoundToSCRMWeCorp(following);
    if (!following) return false;
    // Stored before the event goes out, so a subscriber that asks again gets true at once and the
    // event is not published a second time.
    QLPlayerPrefsHelper::SetInt(HasBeenFollowedWeCorpKey, 1);
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<CRMWeCorpFollowedEvent>().Publish();
    return true;
}

bool WechatHelper::IsWeChatInstalled() const { return WeChat::TBWeChat::IsWeChatAppInstalled(); }

bool WechatHelper::IsUserBindToWeChat() const {
    bool isBind = false, isFollow = false;
    CheckOfficialAccountState(isBind, isFollow);
    return isBind;
}

void WechatHelper::TryBindToWeChat(const std::string& accessPoint, QLParentsLockAccessPoint lockPoint, BindCallback callback) {
    QLParentsLock::Show(
        [this, accessPoint, callback = std::move(callback)](bool passed) mutable {
            // A refused gate answers this caller directly with Failed and leaves the queue and a
            // running binding alone. The callback is moved out of the lambda, which is why the
            // lambda is mutable.
            if (passed) {
                TryBindWeChat(accessPoint, std::move(callback));
            } else if (callback) {
                callback(BindResult::Failed);
            }
        },
        lockPoint);
}

void WechatHelper::TryBindWeChat(const std::string& accessPoint, BindCallback callback) {
    // Read before the push below, since a queued callback is what marks a binding as running. If a
    // second request arrives while the first is open, it only joins the queue, and one Finish
    // answers both.
    const bool inProgress = IsBinding();
    // An empty callback still marks the binding as running.
    _bindWeChatCallback.push_back(callback ? std::move(callback) : BindCallback([](BindResult) {}));
    if (!inProgress) {
        auto& userState = GameManager::UserState();
        if (userState.IsUserLoggedIn()) {
            CheckBind();
        } else {
            userState.Login(accessPoint, [this](const UserStateHelper::LoginResult& result) {
                if (result.LoggedIn) {
                    CheckBind();
                } else {
                    Finish(BindResult::Failed);
                }
            });
        }
    }
    // Logged for joined requests as well, so the count is of requests and not of bindings started.
    QLAnalytics::LogWeChatBinding(accessPoint);
}

// Expects a logged-in user and a callback in the queue. Two cases finish at once: WeChat is not
// installed, or the account is bound already. Otherwise the request is opened and the end comes
// later through the handlers.
void WechatHelper::CheckBind() {
    if (!IsWeChatInstalled()) {
        ShowNoWeChatPopup();
        Finish(BindResult::NoWeChatInstalled);
        return;
    }
    if (IsUserBindToWeChat()) {
        Finish(BindResult::Success);
        return;
    }
    Core::ScreenCover::ShowCover("", true);
    // The events and the countdown are in place before the binding opens. A reply given during
    // that call then finds a countdown to stop; one started afterwards would later report a
    // failure for a binding already finished.
    SubscribeBindingEvents();
    StopCountdown();
    StartCountdown();
    TBBaseAccountProxyManager::Instance().TryOpenWeChatBinding();
}

void WechatHelper::Finish(BindResult result) {
    Log(std::string("Bind WeChat finished: ") + ToString(result));
    // Cleared first, so a callback may start the next binding.
    auto callbacks = std::move(_bindWeChatCallback);
    _bindWeChatCallback.clear();
    // Runs over the local list, so requests queued by a callback wait for their own result and do
    // not disturb this loop.
    for (auto& callback : callbacks) callback(result);
}

void WechatHelper::StartCountdown() {
    // A new flag object for each countdown, so stopping an old one cannot affect the next.
    _timeOut = std::make_shared<Countdown>();
    _timeOutTask = RunCountdown(_timeOut, this);
}

void WechatHelper::StopCountdown() {
    // The flag reaches a coroutine that still holds its own share of it; resetting the pointer
    // alone would not tell that coroutine to stop.
    if (_timeOut) _timeOut->stopped = true;
    _timeOut.reset();
    _timeOutTask = {};
}

// The countdown is taken by value, so the coroutine keeps the flag alive even when the helper has
// dropped it. The helper itself is a bare pointer and may be used only after the flag has been
// checked.
engine::Task<void> WechatHelper::RunCountdown(std::shared_ptr<Countdown> countdown, WechatHelper* self) {
    co_await engine::WaitForSeconds(BindTimeOutSeconds);
    if (countdown->stopped) co_return;
    // Expiry takes the path of a failed reply, so the cover, the subscriptions and the queue are
    // cleared in one place.
    self->HandleOnAccountBindingRequestComplete(false, "绑定超时");
}

void WechatHelper::SubscribeBindingEvents() {
    // Removed first, so repeated calls leave one subscription per event and one reply is handled
    // once.
    UnsubscribeBindingEvents();
    auto& manager = TBAccountBindingManager::Instance();
    manager.OnAccountBindingRequestComplete.Add(engine::Bind(this, &WechatHelper::HandleOnAccountBindingRequestComplete));
    manager.OnAccountBindingCanceled.Add(engine::Bind(this, &WechatHelper::HandleOnAccountBindingCanceled));
}

void WechatHelper::UnsubscribeBindingEvents() {
    // Never makes a manager: this also runs while the app's statics are being torn down.
    auto* manager = TBAccountBindingManager::Current();
    if (!manager) return;
    manager->OnAccountBindingRequestComplete.Remove(engine::Bind(this, &WechatHelper::HandleOnAccountBindingRequestComplete));
    manager->OnAccountBindingCanceled.Remove(engine::Bind(this, &WechatHelper::HandleOnAccountBindingCanceled));
}

void WechatHelper::HandleOnAccountBindingRequestComplete(bool success, std::string message) {
    // Stopped before Finish, because a callback may start a new binding with a countdown of its
    // own.
    StopCountdown();
    Core::ScreenCover::HideCover();
    UnsubscribeBindingEvents();
    if (!success) Log("Bind WeChat failed: " + message);
    Finish(success ? BindResult::Success : BindResult::Failed);
}

void WechatHelper::HandleOnAccountBindingCanceled() {
    // The countdown keeps running: the binding ends as failed when it expires.
    Core::ScreenCover::HideCover();
    // A completion event arriving after this is no longer heard, so the queued callbacks get their
    // answer from the countdown.
    UnsubscribeBindingEvents();
}

void WechatHelper::OpenOfficialAccountMiniProgram(QLParentsLockAccessPoint lockPoint, std::function<void()> callback) {
    QLParentsLock::Show(
        [this, callback = std::move(callback)](bool passed) {
            // Tells the caller that the gate has closed, whether it was passed or refused, and
            // before anything is opened. The QR-code window is the fallback for a passed gate when
            // the launch fails.
            if (callback) callback();
            if (passed && !OpenWeChatMiniProgram(MiniProgramTag::OfficialAccount, "", {})) ShowFollowOfficialWeChatAccountPopup();
        },
        lockPoint);
}

void WechatHelper::OpenEnterpriseWeChatMiniProgram(QLParentsLockAccessPoint lockPoint, std::function<void()> /*callback*/) {
    QLParentsLock::Show(
        [this](bool passed) {
            if (!passed) return;
            // The parameter is appended to the configured path: for user id 42 the path ends in
            // "?userId=u-42".
            if (!OpenWeChatMiniProgram(MiniProgramTag::EnterpriseWeChat, "?userId=u-" + GameManager::GetUserId(), {})) {
                Log("Open Enterprise WeChat Fail", QLLogger::Type::Error);
            }
        },
        lockPoint);
}

// The return value says whether the launch was accepted. The callback gets false when no
// configuration matches or the launch fails, and true once the app has focus again.
bool WechatHelper::OpenWeChatMiniProgram(MiniProgramTag tag, const std::string& pathParam, std::function<void(bool)> callback) {
    const std::string tagName = ToString(tag);
    const auto configs = WeChat::TBWeChat::GetMiniProgramConfigs();
    const WeChat::TBWeChatMiniProgramConfig* config = nullptr;
    // The first entry with the tag wins. The pointer refers into the local list, so it is good
    // only within this call.
    for (const auto& candidate : configs) {
        if (candidate.tag == tagName) {
            config = &candidate;
            break;
        }
    }
    if (!config) {
        if (callback) callback(false);
        Log("CRM is Enabled in CMS config but MiniProgramConfigs in not enabled");
        return false;
    }
    Log("Try to open WeChat mini program: Tag| " + tagName + ". Id|" + config->id + ". Path|" + config->path + pathParam);
    _openMiniProgramCallback = std::move(callback);
    auto& focusChanged = engine::Application::focusChanged();
    // Removed before it is added, so repeated launches leave a single listener. It is in place
    // before the launch, so a focus change during the call is not missed.
    focusChanged.Remove(engine::Bind(this, &WechatHelper::HandleOnApplicationFocus));
    focusChanged.Add(engine::Bind(this, &WechatHelper::HandleOnApplicationFocus));
    _listensForFocus = true;
    if (!WeChat::TBWeChat::OpenWeChatMiniProgram(config->id, config->path + pathParam)) {
        // A failed launch takes the listener off again; otherwise the next unrelated return to the
        // app would be handled as the end of this one.
        focusChanged.Remove(engine::Bind(this, &WechatHelper::HandleOnApplicationFocus));
        _listensForFocus = false;
        if (auto kept = std::exchange(_openMiniProgramCallback, {})) kept(false);
        return false;
    }
    return true;
}

void WechatHelper::HandleOnApplicationFocus(bool focused) {
    // Losing focus is the switch to WeChat and is ignored. Gaining it ends the wait, and the true
    // passed on means that the user came back, not that anything was done in the mini program.
    if (!focused) return;
    engine::Application::focusChanged().Remove(engine::Bind(this, &WechatHelper::HandleOnApplicationFocus));
    _listensForFocus = false;
    if (auto kept = std::exchange(_openMiniProgramCallback, {})) kept(true);
}

void WechatHelper::ShowPopupWindow(const std::string& text) {
    using Quillora::Popup::QLAutoFitPopup;
    QLPopupManager::ShowPopup<QLAutoFitPopup>(
        QLAutoFitPopup::QLAutoFitPopupConfiguration(text, "确定", false, QLAutoFitPopup::HeaderImage::Nubo_Annoyed),
        std::function<void(bool)>([](bool) {}), 80);
}

void WechatHelper::ShowFollowOfficialWeChatAccountPopup() {
    // Opened without a parameter, and its answer is dropped because nothing here depends on
    // whether the code was saved.
    QLPopupManager::ShowPopup<Core::UserGuide::FollowOfficialWeChatAccountPopup>(std::any(), std::function<void(bool)>([](bool) {}), 80);
}

}  // namespace TB::QL::GameManagement
