/*
 * Drives the shell's WeChat binding, mini program launches, follow state and login against a
 * simulated WeChat app and the fixture's account record service. The binding tests start an
 * attempt with Record(), which appends every answer to results, then stand in for the account
 * module by publishing binding events or invoking OnIsOnScreen. Answers are mostly compared as
 * whole lists, so a missing or doubled callback shows. Mini program launches need Configs
 * published first, because ids and paths come from there. The derived fixtures change only the
 * account proxy that SetUp registers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WechatHelperFixture.h"

namespace {

using namespace wechat_test;

TEST_F(WechatHelperTest, TwoCallsDuringOneBindingShareItsSingleResultAndAreEachCounted) {
    SignIn();
    Helper().TryBindWeChat("ReportBoard", Record());
    EXPECT_TRUE(ScreenCover::IsShowing());
    Helper().TryBindWeChat("GuidePopup", Record());
    EXPECT_TRUE(results.empty());

    // The bound record has to be held before the completion is published: the helper answers after
    // fetching the user record again, and that fetch must already find the binding.
    HoldBoundToWeChat();
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "");
    // Reported once the user record has been fetched again.
    ASSERT_TRUE(StepUntilRealTime([this] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<BindResult>{BindResult::Success, BindResult::Success}));
    EXPECT_FALSE(ScreenCover::IsShowing());
    // The searched text stops after the From value, so other fields of the event do not affect the
    // count. Sharing one binding still logs one jump per caller.
    EXPECT_EQ(log().Count("LogEvent JumpToBinding { From : ReportBoard"), 1);
    EXPECT_EQ(log().Count("LogEvent JumpToBinding { From : GuidePopup"), 1);
    EXPECT_TRUE(Helper().IsUserBindToWeChat());

    // The countdown was stopped: nothing more arrives, and an already bound account succeeds at once.
    RunFor(WechatHelper::BindTimeOutSeconds + 1.0f);
    EXPECT_EQ(results.size(), 2u);
    Helper().TryBindWeChat("ReportBoard", Record());
    EXPECT_EQ(results.back(), BindResult::Success);
    EXPECT_FALSE(Helper().IsBinding());
}

TEST_F(WechatHelperTest, ACancelledBindingFailsWhenTheCountdownEndsInGameTime) {
    SignIn();
    Helper().TryBindWeChat("ReportBoard", Record());
    // Cancelling only lifts the cover. The caller's callback stays pending until the countdown
    // runs out, so results is still empty here.
    TBBaseEventAggregator::GetEvent<OnAccountBindingCanceled>().Publish("WeChat");
    EXPECT_FALSE(ScreenCover::IsShowing());
    EXPECT_TRUE(results.empty());

    // With game time paused the countdown waits too.
    engine::Time::SetTimeScale(0.0f);
    // This wait is two seconds longer than the timeout, so a countdown that ignored the time scale
    // would have failed the binding by now.
    RunFor(WechatHelper::BindTimeOutSeconds + 2.0f);
    EXPECT_TRUE(results.empty());
    engine::Time::SetTimeScale(1.0f);
    // With T as the timeout, T - 1 seconds of game time leave the binding pending and the next 1.5
    // bring it to about T + 0.5, so the failure must fall within that last stretch.
    RunFor(WechatHelper::BindTimeOutSeconds - 1.0f);
    EXPECT_TRUE(results.empty());
    RunFor(1.5f);
    EXPECT_EQ(results, std::vector<BindResult>{BindResult::Failed});
    EXPECT_TRUE(log().Contains("Bind WeChat failed: 绑定超时"));

    // A late answer of the SDK after the timeout reaches nobody.
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "");
    // Stepping frames gives an answer that is deferred rather than immediate the chance to arrive
    // before the count is checked.
    Step(2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WechatHelperTest, WithoutWeChatTheHintShowsAndTheBindingAnswersNoWeChatInstalled) {
    SignIn();
    WeChatApp()->SetWeChatAppInstalled(false);
    Helper().TryBindWeChat("ReportBoard", Record());
    EXPECT_EQ(results, std::vector<BindResult>{BindResult::NoWeChatInstalled});
    EXPECT_FALSE(ScreenCover::IsShowing());
    // The result came within the call itself, while the popup gets a second to come up before it
    // is looked for.
    RunFor(1.0f);
    auto* popup = QLPopupManager::GetPopup<QLAutoFitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_messageText->text(), "请下载微信客户端\n订阅学习报告");
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
}

TEST_F(WechatHelperTest, WithoutALoginTheBindingWaitsForTheAccountScreensAndFailsWhenNobodySignedIn) {
    // Nobody is signed in, so this call opens the account screens first. The second call joins the
    // same attempt, which counts as binding although no WeChat event has been published yet.
    Helper().TryBindToWeChat("ReportBoard", QLParentsLockAccessPoint::WeChatForLearningReport, Record());
    Helper().TryBindWeChat("GuidePopup", Record());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Helper().IsBinding());
    // Closing the screens without a sign-in ends the wait. Both callers are answered inside this
    // invocation, with no frame stepped and no countdown involved.
    TB::Base::TBBase::Current()->OnIsOnScreen.Invoke("TBAccount", false);
    EXPECT_EQ(results, (std::vector<BindResult>{BindResult::Failed, BindResult::Failed}));
    EXPECT_FALSE(Helper().IsBinding());
    EXPECT_FALSE(ScreenCover::IsShowing());
}

TEST_F(WechatHelperTest, MiniProgramsOpenByTagAndAnswerWhenTheAppComesBack) {
    std::vector<bool> answers;
    auto record = [&](bool opened) { answers.push_back(opened); };

    // No configurations yet.
    EXPECT_FALSE(Helper().OpenWeChatMiniProgram(Tag::OfficialAccount, "", record));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log().Contains("CRM is Enabled in CMS config but MiniProgramConfigs in not enabled"));

    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Publish(Configs);
    // Drops the answer from the unconfigured attempt, so the list checked below starts with the
    // unknown tag's false.
    answers.clear();
    EXPECT_FALSE(Helper().OpenWeChatMiniProgram(Tag::CRM, "", record));  // no such tag
    // The extra text is appended to the configured path: pages/report plus ?from=app gives
    // pages/report?from=app. A true return means only that the launch was accepted; the callback
    // has not run yet.
    EXPECT_TRUE(Helper().OpenWeChatMiniProgram(Tag::OfficialAccount, "?from=app", record));
    EXPECT_TRUE(log().Contains("Try to open WeChat mini program: Tag| OfficialAccount. Id|gh_off. Path|pages/report?from=app"));
    ASSERT_EQ(WeChatApp()->Launches().size(), 1u);
    EXPECT_EQ(WeChatApp()->Launches()[0].path, "pages/report?from=app");
    EXPECT_EQ(answers, std::vector<bool>{false});

    // Losing focus answers nothing. The first return of focus delivers true and uses up the
    // callback, so the second return adds no entry.
    engine::Application::focusChanged().Invoke(false);
    EXPECT_EQ(answers.size(), 1u);
    engine::Application::focusChanged().Invoke(true);
    engine::Application::focusChanged().Invoke(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    // WeChat refusing: false at once, and coming back later answers nothing more.
    WeChatApp()->SetWeChatAppInstalled(false);
    EXPECT_FALSE(Helper().OpenWeChatMiniProgram(Tag::OfficialAccount, "", record));
    engine::Application::focusChanged().Invoke(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

TEST_F(WechatHelperTest, TheOfficialAccountFallsBackToTheFollowWindowWhenItsMiniProgramCannotOpen) {
    int called = 0;
    // Without configurations the mini program cannot open, yet the callback still runs once,
    // before the follow window has had time to appear.
    Helper().OpenOfficialAccountMiniProgram(QLParentsLockAccessPoint::FollowWeChatPopup, [&] { ++called; });
    EXPECT_EQ(called, 1);
    RunFor(0.5f);
    EXPECT_NE(QLPopupManager::GetPopup<FollowWindow>(), nullptr);
    // The window must be gone before the second attempt, or the null check below would find the
    // one left from the first.
    QLPopupManager::HidePopup<FollowWindow>({});
    RunFor(0.5f);

    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Publish(Configs);
    Helper().OpenOfficialAccountMiniProgram(QLParentsLockAccessPoint::FollowWeChatPopup, [&] { ++called; });
    RunFor(0.5f);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(QLPopupManager::GetPopup<FollowWindow>(), nullptr);
    ASSERT_EQ(WeChatApp()->Launches().size(), 1u);
    EXPECT_EQ(WeChatApp()->Launches()[0].path, "pages/report");
}

TEST_F(WechatHelperTest, EnterpriseMiniProgramCarriesTheUserId) {
    TBBaseEventAggregator::GetEvent<OnWeChatReceiveDataEvent>().Publish(Configs);
    Helper().OpenEnterpriseWeChatMiniProgram(QLParentsLockAccessPoint::WeChatForLearningReport, {});
    ASSERT_EQ(WeChatApp()->Launches().size(), 1u);
    EXPECT_EQ(WeChatApp()->Launches()[0].id, "gh_corp");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the configured path, ?userId= and the beginning of the id, with the rest left open.
    EXPECT_EQ(WeChatApp()->Launches()[0].path.rfind("pages/corp?userId=u-", 0), 0u);

    WeChatApp()->SetWeChatAppInstalled(false);
    Helper().OpenEnterpriseWeChatMiniProgram(QLParentsLockAccessPoint::WeChatForLearningReport, {});
    EXPECT_TRUE(log().Contains("Open Enterprise WeChat Fail"));
}

TEST_F(WechatHelperTest, TheScrmFollowIsStoredAndPublishedOnce) {
    int published = 0;
    // Subscribed before the first check, so that a publication from any of the checks below would
    // be counted.
    TBBaseEventAggregator::GetEvent<CRMWeCorpFollowedEvent>().Subscribe([&] { ++published; });
    EXPECT_FALSE(Helper().CheckSCRMWeCorpHasBeenFollowed());  // nobody logged in
    SignIn();
    BoundToWeChat(false, false, false);
    EXPECT_FALSE(Helper().CheckSCRMWeCorpHasBeenFollowed());  // bound, not following
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(WechatHelper::HasBeenFollowedWeCorpKey));

    // Only the third flag, the SCRM follow, differs from the previous record, so it alone turns
    // the answer to true.
    BoundToWeChat(false, false, true);
    EXPECT_TRUE(Helper().CheckSCRMWeCorpHasBeenFollowed());
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt(WechatHelper::HasBeenFollowedWeCorpKey), 1);
    // Logging out takes the account's record away, which leaves the stored key as the source of
    // the answer. Answering from it must not publish the event again.
    TBAccount::Instance()->LogOut();
    EXPECT_TRUE(Helper().CheckSCRMWeCorpHasBeenFollowed());  // the stored flag answers
    EXPECT_EQ(published, 1);
}

TEST_F(WechatHelperTest, AccountStatesReadTheRecordsBindings) {
    SignIn();
    BoundToWeChat(true, false, false);
    bool bind = false, follow = false;
    Helper().CheckOfficialAccountState(bind, follow);
    EXPECT_TRUE(bind && follow);
    // Both variables are still true from the previous call, so the false in follow shows that the
    // helper writes its output even when nothing is followed.
    Helper().CheckLessonReportWeCorpState(bind, follow);
    EXPECT_TRUE(bind);
    EXPECT_FALSE(follow);
}

// The login's hint voice is held back while the parents' study center is open.
TEST_F(WechatHelperTest, LoginPlaysItsHintVoiceUnlessTheStudyCenterIsOpen) {
    using TB::QL::Common::GeneralSoundPlayer;
    TBCommon::testing::MakePlayer({{TBCommon::testing::Info("QL_VO_LoginHint", {3.0f})}}, "Sounds")
        ->gameObject()
        ->AddComponent<GeneralSoundPlayer>();
    for (const bool studyCenterOpen : {false, true}) {
        SCOPED_TRACE(studyCenterOpen ? "study center open" : "study center closed");
        TB::QL::StudyCenter::SetOnScreen(studyCenterOpen);
        std::vector<std::string> answers;
        GameManager::UserState().Login("SplashLogin", [&](const TB::QL::GameManagement::UserStateHelper::LoginResult& result) {
            answers.push_back(std::string(result.LoggedIn ? "in" : "out") + (result.ProgressRollback ? "/rollback" : ""));
        });
        // The voice is expected in the first round, with the study center closed, and silence in
        // the second.
        EXPECT_EQ(GeneralSoundPlayer::IsPlaying("QL_VO_LoginHint"), !studyCenterOpen);
        TB::Base::TBBase::Current()->OnIsOnScreen.Invoke("TBAccount", false);
        EXPECT_EQ(answers, std::vector<std::string>{"out"});
        // Stops the first round's voice and steps a frame, since a sound still playing would break
        // the silence expected in the second round.
        GeneralSoundPlayer::StopSound("QL_VO_LoginHint");
        Step();
    }
}

// A build whose account module opens no screens: past the gate nothing would ever close, so the
// login answers at once, saying that the gate was passed.
class NoAccountScreensTest : public WechatHelperTest {
protected:
    // Runs from SetUp, when the object is fully constructed, so the virtual call reaches this
    // override. It comes before the account instance is created and initialized.
    void RegisterAccountProxy() override {
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, TB::Account::TBBaseAccountProxy>(
            "TBBaseAccountProxy");
    }
};

TEST_F(NoAccountScreensTest, PastTheGateTheLoginAnswersAtOnceWhenNoAccountScreensOpen) {
    std::vector<std::string> answers;
    GameManager::UserState().Login("SplashLogin", [&](const TB::QL::GameManagement::UserStateHelper::LoginResult& result) {
        answers.push_back(std::string(result.LoggedIn ? "in" : "out") + (result.GatePassed ? "/gate passed" : ""));
    });
    EXPECT_EQ(answers, std::vector<std::string>{"out/gate passed"});
    // The login has already answered, so a later closing of the account screens must not call its
    // callback a second time.
    TB::Base::TBBase::Current()->OnIsOnScreen.Invoke("TBAccount", false);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
    Helper().TryBindToWeChat("ReportBoard", QLParentsLockAccessPoint::WeChatForLearningReport, Record());
    EXPECT_EQ(results, std::vector<BindResult>{BindResult::Failed}) << "the binding ends instead of waiting";
    EXPECT_FALSE(Helper().IsBinding());
}

// An account proxy on a device that can use the carrier one-click login.
class OneClickLoginProxy : public ScreensAccountProxy {
public:
    bool IsOneClickLoginEligible() override { return true; }
};

class OneClickLoginTest : public WechatHelperTest {
protected:
    // Inherits the opening of the account screens and changes only the eligibility answer.
    void RegisterAccountProxy() override {
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, OneClickLoginProxy>("OneClickLoginProxy");
    }
};

TEST_F(OneClickLoginTest, TheSplashLoginFollowsTheFacadesOneClickAnswerInChina) {
    auto& user = GameManager::UserState();
    EXPECT_TRUE(user.CanUseOneClickLogin());
    // Taken by reference, so the assignments below change the live runtime data that the next
    // query reads.
    auto& game = TB::Base::TBBase::Current()->RuntimeCoreData().gameInformationData;
    game.countryCode = TB::Base::TBBaseCountryCode::CN;
    EXPECT_TRUE(user.CanShowLoginInSplashScreen());
    // The device is still eligible and only the country has changed, so eligibility alone is not
    // enough for the splash login.
    game.countryCode = TB::Base::TBBaseCountryCode::JP;
    EXPECT_FALSE(user.CanShowLoginInSplashScreen());
}

}  // namespace
