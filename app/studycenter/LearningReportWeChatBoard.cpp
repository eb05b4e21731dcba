/*
 * Shows the one banner that fits the account's WeChat state and runs subscribing and cancelling
 * from its buttons. UpdateLayout reads the state from WechatHelper and picks the banner; the
 * refresh methods fetch the user data first and then call it. A tap goes from WeChatBanner to
 * HandleOnButtonTap, which logs in, opens the mini program or starts the unbinding. _isBusy blocks
 * further taps while an unbinding runs. Answers arrive later, so the callbacks hold a Ref to the
 * board and do nothing once it is gone.
 */
#include "app/studycenter/LearningReportWeChatBoard.h"

#include <fmt/format.h>

#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/analytics/QLAnalytics.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/OperationAskPopup.h"
#include "app/shell/Popup/QLGenericPopUp.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/UserStateHelper.h"
#include "app/shell/WechatHelper.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL {
namespace {

using Common::Popup::QLGenericPopUp;
using Common::Popup::QLMessagePopupBase;
using Common::Popup::QLPopupTemplates;
using Param = QLMessagePopupBase::MessagePopupProxyParam;
using Cancel = QLMessagePopupBase::CancelButtonType;
constexpr int PopupDepth = 80;
constexpr float RetryWait = 0.5f;

// By banner index; the messages and buttons are the screen file's.
constexpr const char* Banners[] = {"NotBound", "BoundNotFollowing", "Subscribed", "EmailBoundNotFollowing", "WeCorpFollowing",
                                   "WeCorpNotFollowing"};

// Fetched anew on each use, so the board keeps no pointer to the helper.
GameManagement::WechatHelper& Helper() { return GameManager::WechatUtility(); }

// Reads the state already known and fetches nothing; call it after a refresh to get a current
// answer.
bool IsFollowing() {
    bool bound = false, following = false;
    Helper().CheckOfficialAccountState(bound, following);
    return following;
}

// Shows a message with a single confirm button; `positive` picks the template. `closed` may be
// empty.
void ShowMessage(const char* text, bool positive, std::function<void(bool)> closed = {}) {
    const Param param(text, "", "确定", "", Cancel::None);
    positive ? QLGenericPopUp::Show<Common::Popup::MessageConfirmPositivePopup>(param, std::move(closed), PopupDepth)
             : QLGenericPopUp::Show<Common::Popup::MessageConfirmNormalPopup>(param, std::move(closed), PopupDepth);
}

}  // namespace

// --- banner ---

void WeChatBanner::Setup(std::function<void(int)> tap) {
    _tap = std::move(tap);
    if (auto* button = button1.get()) {
        // Old listeners go first, so that a second Setup does not make one tap count twice.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { HandleOnButton1Tap(); });
    }
    if (auto* button = button2.get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { HandleOnButton2Tap(); });
    }
}

// Button 1 reports index 0 (subscribe) and button 2 index 1 (cancel); HandleOnButtonTap relies on
// these numbers.
void WeChatBanner::HandleOnButton1Tap() {
    if (_tap) _tap(0);
}

void WeChatBanner::HandleOnButton2Tap() {
    if (_tap) _tap(1);
}

void WeChatBanner::ToggleButton1Hint(bool on) {
    if (auto* button = button1.get())
        Utils::InteractTweener::ToggleBreathingHint(button->gameObject()->transform(), on, _inHint, _originalScale);
}

// --- board ---

LearningReportWeChatBoard* LearningReportWeChatBoard::Place(engine::Transform* parent) {
    StudyCenterScreen screen("LearningReportWeChatBoard", parent);
    auto* board = screen.Add<LearningReportWeChatBoard>();
    if (!board) return nullptr;
    for (const char* name : Banners) {
        auto* component = screen.Add<WeChatBanner>(name);
        // Stops instead of skipping, so that a position in `banners` stays the same as in Banners.
        // UpdateLayout and ChangeBanner use one index for both.
        if (!component) break;
        // A banner has the buttons its message asks for: subscribing, cancelling or both.
        if (auto* subscribe = component->transform()->Find("SubscribeButton")) component->button1 = subscribe->gameObject()->GetComponent<engine::ui::Button>();
        if (auto* cancel = component->transform()->Find("CancelButton")) component->button2 = cancel->gameObject()->GetComponent<engine::ui::Button>();
        board->banners.emplace_back(component);
    }
    if (auto* busy = screen.Node("BusyLabel")) board->busyLabel = busy->gameObject();
    return screen.Finish() ? board : nullptr;
}

LearningReportWeChatBoard::Banner LearningReportWeChatBoard::BannerFor(bool officialAccountMode, bool bound, bool following,
                                                                      bool emailAccount) {
    // The order of the checks matters: an unbound account gets NotBound whatever the other flags
    // say, and the email flag counts only for an account bound in official account mode but not
    // following. So bound, not following, with email gives EmailBoundNotFollowing.
    if (!bound) return Banner::NotBound;
    if (!officialAccountMode) return following ? Banner::WeCorpFollowing : Banner::WeCorpNotFollowing;
    if (following) return Banner::Subscribed;
    return emailAccount ? Banner::EmailBoundNotFollowing : Banner::BoundNotFollowing;
}

// For example, user "42", tier 1, region "CN" and an email account give
// "?userId=u-42&env=pre&region=CNEmail". In another region the suffix is left out, and a tier
// other than 0 or 1 becomes "dev". The values are joined as they are, without URL escaping.
std::string LearningReportWeChatBoard::SubscriptionQuery(const std::string& userId, int tier, const std::string& region,
                                                         bool emailAccount) {
    const char* env = tier == 0 ? "live" : tier == 1 ? "pre" : "dev";
    return "?userId=u-" + userId + "&env=" + env + "&region=" + region + (emailAccount && region == "CN" ? "Email" : "");
}

void LearningReportWeChatBoard::Setup(StudyCenterProxy* proxy) {
    _proxy = proxy;
    for (auto& banner : banners)
        if (banner) banner->Setup([this](int index) { HandleOnButtonTap(index); });
    // Shows a banner from the state known so far; the refresh below corrects it when fresh data
    // arrives.
    UpdateLayout();
    ToggleBusy(false);
    RefreshAccountData(0.0f, {});
}

void LearningReportWeChatBoard::UpdateLayout() {
    if (banners.empty()) {
        engine::Debug::LogError("LearningReportWeChatBoard: layout null");
        return;
    }
    bool bound = false, following = false;
    const bool official = Helper().ShouldBindOfficialAccount();
    official ? Helper().CheckOfficialAccountState(bound, following) : Helper().CheckLessonReportWeCorpState(bound, following);
    // The enum value doubles as the index into `banners` and Banners, so the three must keep the
    // same order.
    _currentBannerIndex = static_cast<int>(BannerFor(official, bound, following, GameManager::UserState().IsEmailAccount()));
    ChangeBanner(_currentBannerIndex);
    // Comes after the new index is set, since ToggleHint moves the hint to the banner at
    // _currentBannerIndex. It also switches the hint on for a busy board, so the refresh paths
    // call ToggleBusy(false) afterwards.
    ToggleHint(true);
    engine::Debug::Log(fmt::format("quillora: study center WeChat board: {}", Banners[_currentBannerIndex]));
}

// An index outside the list hides all banners.
void LearningReportWeChatBoard::ChangeBanner(int index) {
    for (size_t i = 0; i < banners.size(); ++i)
        if (auto* banner = banners[i].get()) banner->gameObject()->SetActive(static_cast<int>(i) == index);
}

// Goes through the hidden banners too, so that the one just left loses its hint.
void LearningReportWeChatBoard::ToggleHint(bool on) {
    for (size_t i = 0; i < banners.size(); ++i)
        if (auto* banner = banners[i].get()) banner->ToggleButton1Hint(on && static_cast<int>(i) == _currentBannerIndex);
}

// Besides the label this sets the flag that makes HandleOnButtonTap ignore taps, so a path that
// turns it on must also turn it off.
void LearningReportWeChatBoard::ToggleBusy(bool on) {
    _isBusy = on;
    if (auto* label = busyLabel.get()) label->SetActive(on);
    ToggleHint(!on);
}

// Waits `delay` seconds, fetches once, then updates the banner before telling the callback whether
// the account follows. If the board is destroyed meanwhile, the callback is not called.
void LearningReportWeChatBoard::RefreshAccountData(float delay, std::function<void(bool)> callback) {
    engine::Ref<LearningReportWeChatBoard> self(this);
    DelayInvoker::Invoke(this, delay, [self, callback = std::move(callback)] {
        GameManager::RefreshUserData([self, callback] {
            auto* board = self.get();
            if (!board) return;
            board->UpdateLayout();
            board->ToggleBusy(false);
            const bool following = IsFollowing();
            if (callback) callback(following);
        });
    });
}

void LearningReportWeChatBoard::RefreshAccountData(int retryCount) { RefreshLoop(retryCount); }

// Fetches retryCount + 1 times and does not stop early when the account follows. With 2 it
// fetches, waits 0.5 s, fetches, waits 0.5 s and fetches a last time; then `left` is -1 and the
// message may show. With 0 there is one fetch and no wait.
void LearningReportWeChatBoard::RefreshLoop(int retryCount) {
    engine::Ref<LearningReportWeChatBoard> self(this);
    GameManager::RefreshUserData([self, retryCount] {
        auto* board = self.get();
        if (!board) return;
        board->UpdateLayout();
        board->ToggleBusy(false);
        const int left = retryCount - 1;
        if (left < 0) {
            board->ShowSubscribedWhenFollowing();
            return;
        }
        DelayInvoker::Invoke(board, RetryWait, [self, left] {
            if (auto* alive = self.get()) alive->RefreshLoop(left);
        });
    });
}

void LearningReportWeChatBoard::ShowSubscribedWhenFollowing() {
    if (IsFollowing()) ShowMessage(SubscribedText, true);
}

void LearningReportWeChatBoard::HandleOnButtonTap(int index) {
    if (_isBusy) return;
    if (index == 1) {
        TryUnbindToWeChat();
        // Logs the tap itself, whatever the user then answers in the question.
        QLAnalytics::LogNativeLearningReportTap("WechatSubCancel");
        return;
    }
    // Checked before the login, so a user without WeChat is not sent through a login that could
    // not lead to subscribing.
    if (!Helper().IsWeChatInstalled()) {
        Helper().ShowNoWeChatPopup();
        return;
    }
    auto& user = GameManager::UserState();
    engine::Ref<LearningReportWeChatBoard> self(this);
    if (!user.IsUserLoggedIn()) {
        user.Login(BindingAccessPoint, [self](const GameManagement::UserStateHelper::LoginResult& result) {
            // The single argument picks the retry overload: one fetch, then the subscribed message
            // if the account already follows. The mini program is not opened here; that takes
            // another tap.
            if (auto* board = self.get(); board && result.LoggedIn) board->RefreshAccountData(0);
        });
        return;
    }
    bool bound = false, following = false;
    Helper().CheckOfficialAccountState(bound, following);
    // The banner may be older than the state; an account that already follows has nothing left to
    // subscribe to.
    if (bound && following) return;
    const std::string query = SubscriptionQuery(GameManager::GetUserId(),
                                                static_cast<int>(Base::TBBaseTestMode::Instance()->TierType()),
                                                Base::ToString(user.GetRegion()), user.IsEmailAccount());
    // The answer is true only when the user comes back to the app, and following may have changed
    // by then. So the data is fetched again after 0.5 s, and the message depends on that result.
    Helper().OpenWeChatMiniProgram(GameManagement::WechatHelper::MiniProgramTag::OfficialAccount, query, [self](bool opened) {
        auto* board = self.get();
        if (!board || !opened) return;
        board->RefreshAccountData(RetryWait, [](bool nowFollowing) {
            if (nowFollowing) ShowMessage(SubscribedText, true);
        });
    });
    // `bound` is the state before the mini program opened: it separates a bound account that only
    // has to follow from one that is not bound yet.
    QLAnalytics::LogNativeLearningReportTap(bound ? "WechatSubOfficial" : "WechatSub");
}

// Asks first; a refusal changes nothing. After a confirmation the board stays busy until
// HandleOnAccountUnbind has its message closed.
void LearningReportWeChatBoard::TryUnbindToWeChat() {
    engine::Ref<LearningReportWeChatBoard> self(this);
    QLGenericPopUp::Show<Common::Popup::OperationAskPopup>(
        Param("确定取消订阅吗？", "", "确定", "取消", Cancel::Text),
        [self](bool confirmed) {
            auto* board = self.get();
            if (!board || !confirmed) return;
            // Unbound meanwhile (or logged out): no unbinding would ever answer.
            if (!Helper().IsUserBindToWeChat()) {
                board->UpdateLayout();
                return;
            }
            board->ToggleBusy(true);
            // Listening starts before the request, so an answer that comes during the call below
            // is not missed.
            board->ListenForUnbinding(true);
            Base::TBBaseAccountProxyManager::Instance().TryUnbindWeChat();
        },
        PopupDepth);
}

// Stops listening first, so one request is answered once. The board stays busy until the message
// is closed; only a success changes the banner.
void LearningReportWeChatBoard::HandleOnAccountUnbind(bool success) {
    ListenForUnbinding(false);
    engine::Ref<LearningReportWeChatBoard> self(this);
    ShowMessage(success ? "取消订阅成功。" : "取消订阅失败。", false, [self, success](bool) {
        auto* board = self.get();
        if (!board) return;
        if (success) board->UpdateLayout();
        board->ToggleBusy(false);
    });
}

void LearningReportWeChatBoard::ListenForUnbinding(bool listen) {
    // Subscribing uses Instance(); removing uses Current(), which may be null, and then there is
    // nothing to remove from.
    auto* manager = listen ? &Account::TBAccountBindingManager::Instance() : Account::TBAccountBindingManager::Current();
    if (!manager) return;
    const auto handler = engine::Bind(this, &LearningReportWeChatBoard::HandleOnAccountUnbind);
    // Removing before adding keeps at most one registration, however often listening is switched
    // on.
    manager->OnAccountUnbindingRequestComplete.Remove(handler);
    if (listen) manager->OnAccountUnbindingRequestComplete.Add(handler);
}

// The manager is not owned by the board, so its event must not keep a handler bound to a destroyed
// board.
void LearningReportWeChatBoard::OnDestroy() { ListenForUnbinding(false); }

}  // namespace TB::QL
