/*
 * Drives the report's WeChat board through its account states and checks three outcomes: the one
 * banner on show, the popup that answers, and the mini program launches on record. A test changes
 * the account with Bind, then lets the board notice through Setup, UpdateLayout, the application
 * regaining focus or the account screen closing. Popups take time to come in and leave, so
 * PopupText runs the clock before it reads and Confirm runs it after pressing. Those helpers
 * therefore also move any refresh or unbinding forward.
 */
#include "app/studycenter/LearningReportWeChatBoard.h"

#include <gmock/gmock.h>

#include <string>

#include "../shell/WechatHelperFixture.h"
#include "app/shell/Popup/MessageConfirmNormalPopup.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/OperationAskPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "StudyCenterScreenFiles.h"

namespace {

using namespace wechat_test;
using TB::Base::EventAggregator::OnAccountUnBindingComplete;
using TB::QL::LearningReportWeChatBoard;
using Banner = LearningReportWeChatBoard::Banner;
namespace Popup = TB::QL::Common::Popup;

class LearningReportWeChatBoardTest : public WechatHelperTest {
protected:
    // The screen files are copied before Place is called, so the board is placed with its layout
    // already in the content folder.
    void SetUp() override {
        WechatHelperTest::SetUp();
        TB::QL::testing::WriteStudyCenterScreens(contentPath());
        board = LearningReportWeChatBoard::Place(engine::ui::UIBuilder::CreateCanvas("Report").rectTransform());
    }
    // The banner on show, checking that it is the only one.
    int Shown() const {
        // Stays -1 when no banner is active, and ends as the highest active index when several
        // are; the count check then fails the test in both cases.
        int shown = -1, count = 0;
        // The comma expression belongs to the if as a whole, so the count grows just for active
        // banners.
        for (size_t i = 0; i < board->banners.size(); ++i)
            if (board->banners[i]->gameObject()->activeSelf()) shown = static_cast<int>(i), ++count;
        EXPECT_EQ(count, 1);
        return shown;
    }
    void Bind(bool following) { BoundToWeChat(following, false, false); }
    template <class T>
    std::string PopupText() {
        // Reading costs 0.6 seconds of game time on each call, which is what lets a popup
        // requested just before come in. A caller that polls with it advances the game as well.
        RunFor(0.6f);
        auto* popup = QLPopupManager::GetPopup<T>();
        return popup ? popup->_mainMessage->text() : std::string("(none)");
    }
    template <class T>
    void Confirm() {
        // The popup is used without a null check, so it must be on screen; the tests read its text
        // with PopupText first.
        QLPopupManager::GetPopup<T>()->confirmButton->Press();
        RunFor(0.6f);
    }

    // Belongs to the canvas tree rather than the fixture, so the pointer must not be used once its
    // game object is destroyed.
    LearningReportWeChatBoard* board = nullptr;
};

TEST_F(LearningReportWeChatBoardTest, TheBannerAndTheSubscriptionQueryFollowTheAccount) {
    // Without a binding the following and email flags change nothing: both such official rows give
    // NotBound. Bound and following wins over email, and email matters just for an official
    // account that is bound but not following.
    const struct {
        bool official, bound, following, email;
        Banner banner;
    } banners[] = {
        {true, false, false, false, Banner::NotBound},      {true, false, true, true, Banner::NotBound},
        {true, true, false, false, Banner::BoundNotFollowing}, {true, true, false, true, Banner::EmailBoundNotFollowing},
        {true, true, true, true, Banner::Subscribed},       {false, false, true, false, Banner::NotBound},
        {false, true, true, false, Banner::WeCorpFollowing}, {false, true, false, true, Banner::WeCorpNotFollowing},
    };
    for (const auto& c : banners)
        EXPECT_EQ(LearningReportWeChatBoard::BannerFor(c.official, c.bound, c.following, c.email), c.banner)
            << c.official << c.bound << c.following << c.email;

    // The second argument picks the env word: 0 live, 1 pre, 2 dev. The Email ending follows the
    // region for CN with the last flag set; US with the same flag stays plain.
    EXPECT_EQ(LearningReportWeChatBoard::SubscriptionQuery("42", 0, "CN", true), "?userId=u-42&env=live&region=CNEmail");
    EXPECT_EQ(LearningReportWeChatBoard::SubscriptionQuery("42", 1, "CN", false), "?userId=u-42&env=pre&region=CN");
    EXPECT_EQ(LearningReportWeChatBoard::SubscriptionQuery("42", 2, "US", true), "?userId=u-42&env=dev&region=US");
}

TEST_F(LearningReportWeChatBoardTest, SubscribingOpensTheMiniProgramAndAFollowIsReportedOnReturn) {
    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Publish(Configs);
    SignIn();
    board->Setup(nullptr);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(board->banners[0]->IsHinting());

    Bind(false);
    board->UpdateLayout();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(board->banners[0]->IsHinting()) << "the hint moved with the banner";
    board->banners[1]->HandleOnButton1Tap();
    ASSERT_EQ(WeChatApp()->Launches().size(), 1u);
    EXPECT_THAT(WeChatApp()->Launches()[0].path, ::testing::StartsWith("pages/report?userId=u-"));
    EXPECT_THAT(WeChatApp()->Launches()[0].path, ::testing::HasSubstr("&region="));
    // Kept for the end of the test, where a tap by a subscribed account must leave the number of
    // reports unchanged.
    const int reported = log().Count("WechatSubOfficial");
    EXPECT_GT(reported, 0);

    Bind(true);  // followed in WeChat
    // Regaining focus stands for the return from WeChat. Nothing else tells the board to look at
    // the account again, so the popup and the new banner both come from this signal.
    engine::Application::focusChanged().Invoke(true);
    EXPECT_EQ(PopupText<Popup::MessageConfirmPositivePopup>(), LearningReportWeChatBoard::SubscribedText);
    EXPECT_EQ(Shown(), 2);
    Confirm<Popup::MessageConfirmPositivePopup>();

    // Subscribed: tapping subscribe again does nothing at all.
    board->HandleOnButtonTap(0);
    EXPECT_EQ(WeChatApp()->Launches().size(), 1u);
    EXPECT_EQ(log().Count("WechatSub"), reported);
}

TEST_F(LearningReportWeChatBoardTest, WithoutWeChatOrALoginNoMiniProgramOpens) {
    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Publish(Configs);
    board->Setup(nullptr);
    // Tapped while signed out: no launch follows, and the board now waits for the outcome of the
    // login.
    board->HandleOnButtonTap(0);
    EXPECT_TRUE(WeChatApp()->Launches().empty()) << "a login comes first";
    SignIn();
    Bind(true);
    // The account screen reports that it has closed, which sets off the refresh that discovers the
    // follow made meanwhile.
    TB::Base::TBBase::Current()->OnIsOnScreen.Invoke("TBAccount", false);
    EXPECT_EQ(PopupText<Popup::MessageConfirmPositivePopup>(), LearningReportWeChatBoard::SubscribedText)
        << "one refresh after the login finds the follow";
    EXPECT_EQ(Shown(), 2);
    Confirm<Popup::MessageConfirmPositivePopup>();

    // Back to an account that may subscribe, so that the missing WeChat application is the one
    // thing left to stop the launch.
    Bind(false);
    WeChatApp()->SetWeChatAppInstalled(false);
    board->HandleOnButtonTap(0);
    EXPECT_TRUE(WeChatApp()->Launches().empty());
    RunFor(0.6f);
    EXPECT_NE(QLPopupManager::GetPopup<QLAutoFitPopup>(), nullptr);
}

TEST_F(LearningReportWeChatBoardTest, CancellingAsksFirstIgnoresTapsWhileItRunsAndSaysHowItEnded) {
    SignIn();
    // The refused pass comes first because it leaves the binding in place; the successful one ends
    // with an account that has nothing left to cancel.
    for (const bool success : {false, true}) {
        SCOPED_TRACE(success ? "unbound" : "refused");
        Bind(true);
        board->Setup(nullptr);
        board->HandleOnButtonTap(1);
        EXPECT_EQ(PopupText<Popup::OperationAskPopup>(), "确定取消订阅吗？");
        Confirm<Popup::OperationAskPopup>();
        EXPECT_TRUE(board->IsBusy());
        EXPECT_TRUE(board->busyLabel->activeSelf());
        // Both buttons are tried: neither a second cancel nor a subscribe may start while the
        // first request is unanswered.
        board->HandleOnButtonTap(1);
        board->HandleOnButtonTap(0);
        EXPECT_EQ(PopupText<Popup::OperationAskPopup>(), "(none)") << "taps are ignored while unbinding";

        // The record is replaced before the completion is published, since the board fetches it
        // again on success and would otherwise find the old binding.
        if (success) service.Hold(Account());  // the service's record without the binding
        TBBaseEventAggregator::GetEvent<OnAccountUnBindingComplete>().Publish("WeChat", success);
        // A done unbinding is told once the service's record has been fetched again.
        ASSERT_TRUE(StepUntilRealTime([this] { return PopupText<Popup::MessageConfirmNormalPopup>() != "(none)"; }));
        EXPECT_EQ(PopupText<Popup::MessageConfirmNormalPopup>(), success ? "取消订阅成功。" : "取消订阅失败。");
        Confirm<Popup::MessageConfirmNormalPopup>();
        EXPECT_FALSE(board->IsBusy());
        // After a refusal the account is still subscribed, banner 2; after success it is unbound,
        // banner 0.
        EXPECT_EQ(Shown(), success ? 0 : 2);
    }
}

TEST_F(LearningReportWeChatBoardTest, ABoardLeftDuringItsRefreshesStopsSilently) {
    SignIn();
    Bind(true);
    // The argument counts the refreshes that follow the first, so 2 makes three in all.
    board->RefreshAccountData(2);
    RunFor(2.0f);
    EXPECT_EQ(PopupText<Popup::MessageConfirmPositivePopup>(), LearningReportWeChatBoard::SubscribedText)
        << "after three refreshes";
    Confirm<Popup::MessageConfirmPositivePopup>();

    board->RefreshAccountData(2);
    // Destroyed while refreshes are still due; the account does follow, so a refresh that outlived
    // the board would bring up the popup.
    engine::Destroy(board->gameObject());
    RunFor(2.0f);
    EXPECT_EQ(PopupText<Popup::MessageConfirmPositivePopup>(), "(none)");
}

}  // namespace
