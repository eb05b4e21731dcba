/*
 * Tests the account binding manager from both sides of the event aggregator. The fixture stands in
 * for the social module: it records what the manager asks of it and publishes the module's answers
 * by hand, while a loopback server supplies the account record for refreshes. What the manager
 * reports to its own listeners is gathered in a second list. Failures are expected within the
 * Publish call itself, but a success only after a refresh has gone to the server and back, so
 * those tests set the record first, publish, and then wait.
 */
#include "TBFramework/TBAccount/TBAccountBindingManager.h"

#include <gtest/gtest.h>

#include "TBFramework/TBAnalytics/AnalyticsTestData.h"

#include <string>
#include <vector>

#include "TBFramework/TBAccount/AccountTestServer.h"
#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/testing/EngineTest.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"

namespace {

using TB::Account::TBAccount;
using TB::Account::TBAccountBindingManager;
using TB::Account::TBAccountData;
using TB::Account::TBBaseAccountProxy;
using TB::Base::TBBaseAccountProxyManager;
using namespace TB::Base::EventAggregator;

class TBAccountBindingManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_unique<TB::Account::testing::AccountTestServer>();
        // An unbound record is in place from the start, so a refresh finds a full account and not
        // the server's bare default reply.
        Refreshed(false);
        TB::Base::TBBaseReflectionHelper::Register<TB::Base::ITBBaseAccountProxy, TBBaseAccountProxy>("TBBaseAccountProxy");
        TBBaseAccountProxyManager::Instance().Initialize();
        TBAccount::CreateInstance().Initialize();
        // What the social module hears, token-free: "<event>:<sdk name>".
        auto record = [this](const char* name) {
            // The inner lambda takes `name` by value because the parameter of `record` is gone by
            // the time an event is raised. A status request for WeChat is kept as "status:WeChat".
            return [this, name](const std::string& sdk) { requests.push_back(std::string(name) + ":" + sdk); };
        };
        TBBaseEventAggregator::GetEvent<OnAccountBindingStatusRequested>().Subscribe(record("status"));
        TBBaseEventAggregator::GetEvent<OnAccountBindingRequested>().Subscribe(record("bind"));
        TBBaseEventAggregator::GetEvent<OnAccountUnBindingRequested>().Subscribe(record("unbind"));
        TBBaseEventAggregator::GetEvent<OnAccountBindingQRCodeDataRequested>().Subscribe(record("qr"));
        auto& manager = Manager();
        // The message is joined on, so a success with a blank message reads "bound:" and one with
        // "again" reads "bound:again".
        manager.OnAccountBindingRequestComplete.Add(
            [this](bool success, std::string message) { outcomes.push_back((success ? "bound:" : "bind failed:") + message); });
        manager.OnAccountUnbindingRequestComplete.Add(
            [this](bool success) { outcomes.push_back(success ? "unbound" : "unbind failed"); });
    }
    void TearDown() override {
        // The base tears down while the server still exists, as the core data source points into
        // it.
        EngineTest::TearDown();
        service.reset();
    }
    static TBAccountBindingManager& Manager() { return TBAccount::Instance()->BindingManager(); }
    // User id, token and kid stay the same either way, so a refresh that changes the binding still
    // describes the same user.
    static TB::Account::testing::TestAccount Account(bool bound) {
        TB::Account::testing::TestAccount account("u-7", "token-7", {1001});
        if (bound) account.bound.push_back(TB::Account::testing::WeChatBinding());
        return account;
    }
    // The login's own record is unbound; a binding has to come from a later refresh.
    static void SignIn() { TB::Account::testing::SignIn(Account(false)); }
    // What the service's record says when the account is next refreshed.
    void Refreshed(bool bound) {
        // Changes only what the server will answer. The client learns of it when something asks
        // for a refresh.
        const auto profile = TB::Account::testing::ProfileOf(Account(bound));
        service->Answer("/cn/account/refresh", {R"({"code":0,"message":"ok","data":)" + engine::Json::ToJson(profile) + "}"});
    }
    bool WaitFor(const std::vector<std::string>& wanted) {
        // Compares the whole list in order, earlier outcomes included, so a missing, extra or
        // misplaced report runs into the timeout.
        return StepUntilRealTime([&] { return outcomes == wanted; }, 5.0, 0.001f);
    }
    // Plays the social module coming up: it names its SDK and brings a message table with a single
    // entry, so other keys have no text of their own.
    static void Announce() {
        TBBaseEventAggregator::GetEvent<OnAccountBindingEnabled>().Publish(
            "WeChat", {{TB::Account::TBAccountBindingMessages::BindingSuccessful, "绑定成功"}});
    }
    static bool BoundToWeChat() {
        // IsUserBoundToWeChat takes this variable as well; only the returned value matters here.
        bool following = true;
        return TBBaseAccountProxyManager::Instance().IsUserBoundToWeChat(following);
    }
    std::unique_ptr<TB::Account::testing::AccountTestServer> service;
    // What the manager asked of the social module, in order.
    std::vector<std::string> requests;
    // What the manager reported to its listeners, in order.
    std::vector<std::string> outcomes;
};

TEST_F(TBAccountBindingManagerTest, BindingIsOffUntilASocialModuleAnnouncesItself) {
    SignIn();
    auto& manager = Manager();
    EXPECT_FALSE(manager.IsAccountBindingEnabled());
    EXPECT_EQ(manager.GetLocalizedMessage(TB::Account::TBAccountBindingMessages::BindingSuccessful), "");
    // An answer before the announcement is not heard.
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", false, "BindingFailedTextKey");
    // No stepping is needed: a failure is reported within Publish, so a heard one would already be
    // listed.
    EXPECT_TRUE(outcomes.empty());

    Announce();
    EXPECT_TRUE(manager.IsAccountBindingEnabled());
    EXPECT_EQ(manager.ActiveSocialSDK(), "WeChat");
    EXPECT_EQ(manager.GetLocalizedMessage(TB::Account::TBAccountBindingMessages::BindingSuccessful), "绑定成功");
    // Once announced, a key missing from the table comes back as itself; before the announcement
    // the answer was blank.
    EXPECT_EQ(manager.GetLocalizedMessage("AccountAlreadyBindTextKey"), "AccountAlreadyBindTextKey");
    EXPECT_EQ(requests, std::vector<std::string>{"status:WeChat"}) << "a logged-in user's status is asked at once";
}

// The counterpart of the status check above: the same announcement, but without a sign-in.
TEST_F(TBAccountBindingManagerTest, NoStatusIsAskedAtTheAnnouncementWithNobodyLoggedIn) {
    Announce();
    EXPECT_TRUE(requests.empty());
}

TEST_F(TBAccountBindingManagerTest, AStatusAnswerIsKeptRaisedAndReported) {
    // The SDK is set up first, so the event tracked for the status can be read back below.
    TB::Analytics::TBAnalytics::Instance().SensorsData().Initialize(TB::Analytics::testing::SensorsConfigured());
    Announce();
    std::vector<bool> heard;
    Manager().OnAccountBindingStatusUpdated.Add([&](bool bound) { heard.push_back(bound); });
    TBBaseEventAggregator::GetEvent<OnAccountBindingStatusUpdated>().Publish("WeChat", true);
    EXPECT_TRUE(Manager().IsBinding());
    EXPECT_EQ(heard, std::vector<bool>{true});
    const auto& tracked = sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents();
    ASSERT_FALSE(tracked.empty());
    EXPECT_EQ(tracked.back().eventName, "Account_Binding_Status");
    EXPECT_NE(tracked.back().propertiesJson.find(R"("SocialSDK":"WeChat")"), std::string::npos) << tracked.back().propertiesJson;
    EXPECT_NE(tracked.back().propertiesJson.find(R"("AccountBindingStatus":true)"), std::string::npos);
}

TEST_F(TBAccountBindingManagerTest, ADoneBindingIsReportedOnceAfterTheRecordIsRefreshed) {
    SignIn();
    Announce();
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", false, "AccountAlreadyBindTextKey");
    EXPECT_EQ(outcomes, std::vector<std::string>{"bind failed:AccountAlreadyBindTextKey"}) << "a failure at once";

    Refreshed(true);
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "");
    // Checked without a step in between: only the earlier failure is listed, as the refresh has
    // not been answered yet.
    EXPECT_EQ(outcomes.size(), 1u) << "success waits for the refresh";
    ASSERT_TRUE(WaitFor({"bind failed:AccountAlreadyBindTextKey", "bound:"}));
    EXPECT_TRUE(BoundToWeChat()) << "the refreshed record holds the binding";
    EXPECT_TRUE(Manager().IsBinding());

    // A refresh that fails does not undo what the social module reported.
    service->Answer("/cn/account/refresh", {R"({"code":500,"message":"down"})"});
    // The message "again" tells this report from the first success. The refresh behind it gets
    // code 500, yet the outcome is still a success and the status stays bound.
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "again");
    ASSERT_TRUE(WaitFor({"bind failed:AccountAlreadyBindTextKey", "bound:", "bound:again"}));
    EXPECT_TRUE(Manager().IsBinding());

    // A later, unrelated refresh reports nothing again.
    Refreshed(true);
    // The outcomes are expected not to change here, so they offer nothing to wait for; the
    // refreshes are counted instead.
    int refreshes = 0;
    TBBaseAccountProxyManager::Instance().OnUserDataRefreshRequestComplete.Add([&](bool) { ++refreshes; });
    TBBaseAccountProxyManager::Instance().RefreshAccountData();
    ASSERT_TRUE(StepUntilRealTime([&] { return refreshes == 1; }, 5.0, 0.001f));
    // One failure and two successes. A fourth entry would mean a finished binding was still
    // waiting for a refresh and was reported again.
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(TBAccountBindingManagerTest, AnUnbindThatSucceededIsReportedAsSuchAndAFailedOneAsFailed) {
    SignIn();
    Announce();
    // Has to come before the Publish, whose success starts the refresh that reads this record.
    Refreshed(true);
    TBBaseEventAggregator::GetEvent<OnAccountBindingComplete>().Publish("WeChat", true, "");
    ASSERT_TRUE(WaitFor({"bound:"}));

    TBBaseAccountProxyManager::Instance().TryUnbindWeChat();
    EXPECT_EQ(requests.back(), "unbind:WeChat");
    // The failure is reported at once, with no refresh to wait for.
    TBBaseEventAggregator::GetEvent<OnAccountUnBindingComplete>().Publish("WeChat", false);
    EXPECT_EQ(outcomes.back(), "unbind failed");
    // The server's record must lose the binding before the success is published, because
    // BoundToWeChat() below depends on the refreshed record.
    Refreshed(false);
    TBBaseEventAggregator::GetEvent<OnAccountUnBindingComplete>().Publish("WeChat", true);
    ASSERT_TRUE(WaitFor({"bound:", "unbind failed", "unbound"}));
    EXPECT_FALSE(BoundToWeChat());
    EXPECT_FALSE(Manager().IsBinding());
}

// The proxy's guards are seen through the requests that get past them: a refused call leaves the
// list as it was.
TEST_F(TBAccountBindingManagerTest, TheProxyAsksToBindOnlyALoggedInAccountNotYetBoundAndToUnbindOnlyABoundOne) {
    Announce();
    auto& accounts = TBBaseAccountProxyManager::Instance();
    accounts.TryOpenWeChatBinding();  // nobody logged in
    accounts.TryUnbindWeChat();
    EXPECT_TRUE(requests.empty());

    SignIn();
    // Drops whatever the sign-in itself asked for, so that only the two calls below are counted.
    requests.clear();
    accounts.TryUnbindWeChat();  // not bound
    accounts.TryOpenWeChatBinding();
    // One entry for two calls: the unbind was refused and the bind let through.
    EXPECT_EQ(requests, std::vector<std::string>{"bind:WeChat"});

    // Hands the manager a refresh answer directly, without the server, so the account counts as
    // bound by the next line with no stepping.
    TB::Account::testing::AnswerRefresh(Account(true));
    accounts.TryOpenWeChatBinding();
    // Still the one request from before, so the second attempt to bind was refused.
    EXPECT_EQ(requests.size(), 1u);
    // The binding belongs to the login: gone after logging out.
    TBAccount::Instance()->LogOut();
    EXPECT_FALSE(BoundToWeChat());
}

// Each event is turned into a short text carrying its values, so one comparison checks the values,
// the order and that nothing was raised twice.
TEST_F(TBAccountBindingManagerTest, OtherAnswersArePassedOnUnchanged) {
    Announce();
    auto& manager = Manager();
    std::vector<std::string> heard;
    manager.OnQRCodeDataLoaded.Add([&](int64_t expiry, std::vector<uint8_t> bytes) {
        // The expiry and the number of bytes: 1700 with three bytes gives "qr 1700 3".
        heard.push_back("qr " + std::to_string(expiry) + " " + std::to_string(bytes.size()));
    });
    // Times and interval are both ints and could be swapped unnoticed, hence the different values:
    // 10 and 3 must give "limits 10/3".
    manager.OnScanQRCodeTimeLimitationDataLoaded.Add(
        [&](int times, int interval) { heard.push_back("limits " + std::to_string(times) + "/" + std::to_string(interval)); });
    manager.OnQRCodeDataRequestFailed.Add([&] { heard.push_back("qr failed"); });
    manager.OnAccountBindingCanceled.Add([&] { heard.push_back("canceled"); });
    manager.OnSocialAppNotInstalled.Add([&] { heard.push_back("not installed"); });
    TBBaseEventAggregator::GetEvent<OnAccountBindingScanQRCodeTimeLimitationDataLoaded>().Publish("WeChat", 10, 3);
    TBBaseEventAggregator::GetEvent<OnAccountBindingQRCodeDataLoaded>().Publish("WeChat", 1700, std::vector<uint8_t>{1, 2, 3});
    TBBaseEventAggregator::GetEvent<OnAccountBindingQRCodeDataRequestFailed>().Publish("WeChat");
    TBBaseEventAggregator::GetEvent<OnAccountBindingCanceled>().Publish("WeChat");
    TBBaseEventAggregator::GetEvent<OnAccountBindingSDKNotInstalled>().Publish("WeChat");
    // Compared right after the last Publish, so the events have to be passed on within the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"limits 10/3", "qr 1700 3", "qr failed", "canceled", "not installed"}));
    EXPECT_TRUE(manager.QRCodeByes().empty()) << "the steps keep the code, not the manager";
}

}  // namespace
