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
#include "app/utils/DelayInvoker.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using Common::Popup::QLGenericPopUp;
using Common::Popup::QLMessagePopupBase;
using Common::Popup::QLPopupTemplates;
using Param = QLMessagePopupBase::MessagePopupProxyParam;
using Cancel = QLMessagePopupBase::CancelButtonType;
constexpr int PopupDepth = 80;
constexpr float RetryWait = 0.5f;

struct BannerSpec {
    const char* name;
    const char* message;
    const char* subscribe;  // button 1, or none
    const char* cancel;     // button 2, or none
};

// By banner index.
constexpr BannerSpec Banners[] = {
    {"NotBound", "绑定微信，在微信里查看孩子的学习报告", "订阅报告", nullptr},
    {"BoundNotFollowing", "关注公众号，学习报告将发到您的微信", "关注公众号", "取消订阅"},
    {"Subscribed", "已订阅微信学习报告，每次学习后都会收到", nullptr, "取消订阅"},
    {"EmailBoundNotFollowing", "关注公众号，邮箱账号的学习报告也能发到微信", "关注公众号", "取消订阅"},
    {"WeCorpFollowing", "已添加企业微信，学习报告将发到您的微信", nullptr, "取消订阅"},
    {"WeCorpNotFollowing", "添加企业微信，即可在微信收到学习报告", "添加企业微信", nullptr},
};

engine::ui::Button* BannerButton(engine::ui::UINode& banner, const char* name, const char* label, float x, const engine::Color& color) {
    engine::ui::UINode node = banner.Child(name);
    node.Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Position({x, 0.0f}).Size({240.0f, 80.0f});
    auto* button = node.AddButton(label, 32);
    node.Get<engine::ui::Image>()->SetSprite(QLPopupTemplates::ButtonPicture);
    node.Get<engine::ui::Image>()->SetColor(color);
    return button;
}

GameManagement::WechatHelper& Helper() { return GameManager::WechatUtility(); }

bool IsFollowing() {
    bool bound = false, following = false;
    Helper().CheckOfficialAccountState(bound, following);
    return following;
}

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
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { HandleOnButton1Tap(); });
    }
    if (auto* button = button2.get()) {
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { HandleOnButton2Tap(); });
    }
}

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

LearningReportWeChatBoard* LearningReportWeChatBoard::Build(const engine::ui::UINode& parent) {
    engine::ui::UINode node = parent.Child("LearningReportWeChatBoard");
    node.Anchors({0.0f, 1.0f}, {0.0f, 1.0f}).Position({740.0f, -820.0f}).Size({1400.0f, 180.0f});
    node.AddImage(engine::Color(0.9f, 0.97f, 0.9f, 1.0f), QLPopupTemplates::CardPicture);
    auto* board = node.Add<LearningReportWeChatBoard>();
    const engine::Color green(0.2f, 0.68f, 0.35f, 1.0f);
    for (const auto& entry : Banners) {
        engine::ui::UINode banner = node.Child(entry.name);
        banner.Stretch().Active(false);
        auto* component = banner.Add<WeChatBanner>();
        engine::ui::UINode message = banner.Child("Message");
        message.Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Position({440.0f, 0.0f}).Size({800.0f, 120.0f});
        message.AddText(entry.message, 36)->SetColor(engine::Color(0.3f, 0.22f, 0.15f, 1.0f));
        if (entry.subscribe)
            component->button1 = BannerButton(banner, "SubscribeButton", entry.subscribe, entry.cancel ? -420.0f : -170.0f, green);
        if (entry.cancel) component->button2 = BannerButton(banner, "CancelButton", entry.cancel, -150.0f, QLPopupTemplates::CancelColor);
        board->banners.emplace_back(component);
    }
    engine::ui::UINode busy = node.Child("BusyLabel");
    busy.Stretch().Active(false).AddImage(engine::Color(1.0f, 1.0f, 1.0f, 0.85f));
    busy.Child("Text").Stretch().AddText("请稍候……", 40)->SetColor(engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
    board->busyLabel = busy.gameObject();
    return board;
}

LearningReportWeChatBoard::Banner LearningReportWeChatBoard::BannerFor(bool officialAccountMode, bool bound, bool following,
                                                                      bool emailAccount) {
    if (!bound) return Banner::NotBound;
    if (!officialAccountMode) return following ? Banner::WeCorpFollowing : Banner::WeCorpNotFollowing;
    if (following) return Banner::Subscribed;
    return emailAccount ? Banner::EmailBoundNotFollowing : Banner::BoundNotFollowing;
}

std::string LearningReportWeChatBoard::SubscriptionQuery(const std::string& userId, int tier, const std::string& region,
                                                         bool emailAccount) {
    const char* env = tier == 0 ? "live" : tier == 1 ? "pre" : "dev";
    return "?userId=u-" + userId + "&env=" + env + "&region=" + region + (emailAccount && region == "CN" ? "Email" : "");
}

void LearningReportWeChatBoard::Setup(StudyCenterProxy* proxy) {
    _proxy = proxy;
    for (auto& banner : banners)
        if (banner) banner->Setup([this](int index) { HandleOnButtonTap(index); });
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
    _currentBannerIndex = static_cast<int>(BannerFor(official, bound, following, GameManager::UserState().IsEmailAccount()));
    ChangeBanner(_currentBannerIndex);
    ToggleHint(true);
    engine::Debug::Log(fmt::format("quillora: study center WeChat board: {}", Banners[_currentBannerIndex].name));
}

void LearningReportWeChatBoard::ChangeBanner(int index) {
    for (size_t i = 0; i < banners.size(); ++i)
        if (auto* banner = banners[i].get()) banner->gameObject()->SetActive(static_cast<int>(i) == index);
}

void LearningReportWeChatBoard::ToggleHint(bool on) {
    for (size_t i = 0; i < banners.size(); ++i)
        if (auto* banner = banners[i].get()) banner->ToggleButton1Hint(on && static_cast<int>(i) == _currentBannerIndex);
}

void LearningReportWeChatBoard::ToggleBusy(bool on) {
    _isBusy = on;
    if (auto* label = busyLabel.get()) label->SetActive(on);
    ToggleHint(!on);
}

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
        QLAnalytics::LogNativeLearningReportTap("WechatSubCancel");
        return;
    }
    if (!Helper().IsWeChatInstalled()) {
        Helper().ShowNoWeChatPopup();
        return;
    }
    auto& user = GameManager::UserState();
    engine::Ref<LearningReportWeChatBoard> self(this);
    if (!user.IsUserLoggedIn()) {
        user.Login(BindingAccessPoint, [self](const GameManagement::UserStateHelper::LoginResult& result) {
            if (auto* board = self.get(); board && result.LoggedIn) board->RefreshAccountData(0);
        });
        return;
    }
    bool bound = false, following = false;
    Helper().CheckOfficialAccountState(bound, following);
    if (bound && following) return;
    const std::string query = SubscriptionQuery(GameManager::GetUserId(),
                                                static_cast<int>(Base::TBBaseTestMode::Instance()->TierType()),
                                                Base::ToString(user.GetRegion()), user.IsEmailAccount());
    Helper().OpenWeChatMiniProgram(GameManagement::WechatHelper::MiniProgramTag::OfficialAccount, query, [self](bool opened) {
        auto* board = self.get();
        if (!board || !opened) return;
        board->RefreshAccountData(RetryWait, [](bool nowFollowing) {
            if (nowFollowing) ShowMessage(SubscribedText, true);
        });
    });
    QLAnalytics::LogNativeLearningReportTap(bound ? "WechatSubOfficial" : "WechatSub");
}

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
            board->ListenForUnbinding(true);
            Base::TBBaseAccountProxyManager::Instance().TryUnbindWeChat();
        },
        PopupDepth);
}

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
    auto* manager = listen ? &Account::TBAccountBindingManager::Instance() : Account::TBAccountBindingManager::Current();
    if (!manager) return;
    const auto handler = engine::Bind(this, &LearningReportWeChatBoard::HandleOnAccountUnbind);
    manager->OnAccountUnbindingRequestComplete.Remove(handler);
    if (listen) manager->OnAccountUnbindingRequestComplete.Add(handler);
}

void LearningReportWeChatBoard::OnDestroy() { ListenForUnbinding(false); }

}  // namespace TB::QL
