/*
 * Runs whole start-ups of the connection manager against a loopback backend and checks the state
 * it settles on, together with the log lines and analytics events produced on the way. A test
 * scripts the backend, or points it at a closed port, before StartApp so that the fetch meets that
 * script, then steps frames until the awaited effect shows. Fake service interfaces play modules
 * that come online, fail or stay silent. The recorded states show that the manager settles once,
 * after both the fetch and the registered services have reported.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "ConnectionTestSupport.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionTime.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionUtilities.h"
#include "TBFramework/TBBase/Connection/TBBaseDataFetchingConnectionInterface.h"

namespace TB::Base {
namespace {

using namespace EventAggregator;
using testing::ConnectionTest;
using testing::FakeConnectionInterface;
using ::testing::ElementsAre;

constexpr const char* Answer = R"({"code":0,"gameData":{"countryCode":"cn"}})";

using TBBaseConnectionManagerTest = ConnectionTest;

TEST(TBBaseConnectionUtilitiesTest, DurationsAreClampedAndSegmented) {
    struct Case {
        int seconds;
        const char* segment;
    };
    // The cases sit on both sides of each boundary, because a segment includes its upper bound: 3
    // still gives "0s - 3s" and 4 is the first value of "3s - 6s". Negative input falls into the
    // lowest segment, and everything from 46 up shares "45s+".
    for (const auto& c : {Case{-4, "0s - 3s"}, Case{0, "0s - 3s"}, Case{3, "0s - 3s"}, Case{4, "3s - 6s"},
                          Case{6, "3s - 6s"}, Case{7, "6s - 10s"}, Case{10, "6s - 10s"}, Case{11, "10s - 15s"},
                          Case{15, "10s - 15s"}, Case{16, "15s - 20s"}, Case{20, "15s - 20s"}, Case{21, "20s - 30s"},
                          Case{30, "20s - 30s"}, Case{31, "30s - 45s"}, Case{45, "30s - 45s"}, Case{46, "45s+"},
                          Case{75, "45s+"}}) {
        EXPECT_EQ(TBBaseConnectionUtilities::GetDurationSegment(c.seconds), c.segment) << c.seconds;
    }
    EXPECT_EQ(TBBaseConnectionUtilities::GetClampedDuration(75), 45);
    EXPECT_EQ(TBBaseConnectionUtilities::GetClampedDuration(12), 12);
}

TEST_F(TBBaseConnectionManagerTest, WithNoServiceRegisteredTheFetchSettlesAllOnlineBeforeModuleData) {
    server.Answer(Answer);
    std::vector<std::string> order;
    // This handler and the status handler below append to one vector, so its order proves that
    // status listeners hear of the settled state before game data listeners run.
    TBBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Subscribe(
        OnGameDataReceivedEvent::EventAction([&] { order.push_back("game data"); }));
    StartApp();
    manager().OnConnectionStatusUpdated.Add([&](TBBaseConnectionState) { order.push_back("settled"); });
    // The duration event marks the end of the fetch; the extra settling time would expose a second
    // state or a duplicate event.
    ASSERT_TRUE(WaitFor([&] { return !Sent("ConnectionToTBBackendDuration").empty(); }));
    Settle();

    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::AllServicesOnline));
    EXPECT_THAT(order, ElementsAre("settled", "game data"));
    EXPECT_TRUE(log().Contains("Setting Global Connection State To: AllServicesOnline"));
    EXPECT_TRUE(log().Contains("Total Connection Duration: 0 seconds."));
    ASSERT_EQ(Sent("ConnectionDuration").size(), 1u);
    EXPECT_EQ(Param<std::string>(Sent("ConnectionDuration")[0], "Connection_DurationSegment"), "0s - 3s");
    const auto checks = Sent("ConnectionState");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(Param<std::string>(checks[0], "ConnectionCheckType"), "Online");
    EXPECT_EQ(Param<std::string>(checks[0], "ConnectionUnfinishedModule"), "None");
    EXPECT_FALSE(manager().IsCheckingState());

    // A forced re-fetch that succeeds later changes nothing.
    TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
    Settle();
    EXPECT_EQ(states.size(), 1u);
    // A service that registers after the manager has settled cannot reopen the decision: its
    // failure adds no state and sends no failed-to-launch event.
    FakeConnectionInterface late;
    manager().RegisterConnectionInterface(&late);
    late.Fail("too late");
    EXPECT_EQ(states.size(), 1u);
    EXPECT_TRUE(Sent("ConnectionModuleFailedToLaunchOnline").empty());
}

TEST_F(TBBaseConnectionManagerTest, AServiceOnlineBeforeTheFetchSettlesAllOnlineWhenTheFetchCompletes) {
    server.AnswerHeld(Answer);
    StartApp();
    FakeConnectionInterface account;
    manager().RegisterConnectionInterface(&account);
    // The held answer keeps the fetch open, so a service going online is not enough to settle. Its
    // own duration event is sent right away, without waiting for the fetch.
    account.GoOnline();
    EXPECT_TRUE(states.empty());
    ASSERT_EQ(Sent("TBAccount_ConnectionDuration").size(), 1u);
    EXPECT_TRUE(log().Contains("Connection Interface for TBAccount connected online after: 0 seconds."));
    server.Release();
    ASSERT_TRUE(WaitFor([&] { return !states.empty(); }));
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::AllServicesOnline));
}

TEST_F(TBBaseConnectionManagerTest, ASilentServiceKeepsItPendingAndIsNamedByTheSamples) {
    server.Answer(Answer);
    StartApp();
    FakeConnectionInterface account;
    manager().RegisterConnectionInterface(&account);
    // The fetch is finished here, but the registered service has reported neither success nor
    // failure, and that alone keeps the state Pending.
    ASSERT_TRUE(WaitFor([&] { return !Sent("ConnectionToTBBackendDuration").empty(); }));
    EXPECT_EQ(manager().ConnectionState(), TBBaseConnectionState::Pending);
    RunFor(21.0f, 4.0f);
    const auto checks = Sent("ConnectionState");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(Param<std::string>(checks[0], "ConnectionCheckType"), "FirstTime");
    EXPECT_EQ(Param<std::string>(checks[1], "ConnectionCheckType"), "SecondTime");
    EXPECT_EQ(Param<std::string>(checks[1], "ConnectionUnfinishedModule"), "TB.Account.TBAccountConnectionInterface");
    EXPECT_TRUE(states.empty());

    // Coming online 75 s after the start: the log shows the whole time, analytics the clamped one.
    RunFor(54.0f, 4.0f);
    account.GoOnline();
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::AllServicesOnline));
    EXPECT_TRUE(log().Contains("Total Connection Duration: 75 seconds."));
    const auto total = Sent("ConnectionDuration");
    ASSERT_EQ(total.size(), 1u);
    // The 21 s and 54 s runs add up to 75 s, which is clamped to 45. The segment must come from
    // the unclamped time, since 45 itself would give "30s - 45s" and not "45s+".
    EXPECT_EQ(Param<int>(total[0], "Connection_Duration"), 45);
    EXPECT_EQ(Param<std::string>(total[0], "Connection_DurationSegment"), "45s+");
}

TEST_F(TBBaseConnectionManagerTest, WithoutTheConnectionScreenAFailingBackendIsRetriedSixTimesThenOffline) {
    // Nothing listens on a closed port, so each attempt fails without the need for a scripted
    // answer.
    UseBackend("http://127.0.0.1:" + std::to_string(testing::LoopbackRegionServer::ClosedPort()) + "/?");
    int fetchFailed = 0;
    StartApp();
    manager().OnBackendDataFetchingFailed.Add([&] { ++fetchFailed; });
    ASSERT_TRUE(WaitFor([&] { return !states.empty(); }, 20.0));
    Settle();

    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::Offline));
    // The event tells of the fetch as a whole, so seven failed attempts raise it once.
    EXPECT_EQ(fetchFailed, 1);
    for (int count = 1; count <= 6; ++count)
        EXPECT_EQ(log().Count("Data fetching failed, will retry in background. Retry Count: " + std::to_string(count)), 1)
            << count;
    EXPECT_EQ(log().Count("Retry Count: 7"), 0);
    const int limit = log().IndexOf("Data fetching retry limit reached, no more retrying, going offline.");
    ASSERT_GE(limit, 0);
    // The three log positions fix the order: sixth retry, then the limit message, then the final
    // failure reason.
    EXPECT_GT(limit, log().IndexOf("Retry Count: 6"));
    EXPECT_GT(log().IndexOf("Data Fetching Failed - ConnectToTBBackendFailed"), limit);
    const auto errors = Sent("ConnectionToTBBackendError");
    // The first attempt plus six retries make seven errors, while the attempt counter checked
    // below ends at 6.
    ASSERT_EQ(errors.size(), 7u);
    EXPECT_EQ(Param<std::string>(errors[0], "Connection_Error"), "TBBackend_-1");
    EXPECT_EQ(Param<std::string>(Sent("ConnectionState").back(), "ConnectionCheckType"), "Offline");
    EXPECT_TRUE(Sent("ConnectionToTBBackendFailedPopupPerSession").empty());
    EXPECT_EQ(manager().DataFetchingConnectionInterface()->DataFetchingAttempts(), 6);
}

TEST_F(TBBaseConnectionManagerTest, AFetchThatIsNotAllowedGoesOfflineAtOnceWithoutTiming) {
    // With outgoing traffic killed, the fetch is refused before a request is made. The server
    // therefore counts zero requests, and the connection duration stays 0.
    StartApp(R"("canPlayOffline":true,"killOutgoingTraffic":true)");
    Settle(0.05);
    EXPECT_THAT(states, ElementsAre(TBBaseConnectionState::Offline));
    EXPECT_TRUE(log().Contains("Data Fetching Failed - DataFetchNotAllowed"));
    EXPECT_EQ(manager().ConnectionTime()->ConnectionDuration(), 0);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "TBLoadingPopup"));
}

}  // namespace
}  // namespace TB::Base
