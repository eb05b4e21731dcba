/*
 * Drives more requests than the manager runs at once and checks which are sent, waiting or
 * dropped. The loopback server holds back their answers until a test releases them by number, so
 * the test decides when a slot frees. Sending shows on the client at once, while arrival at the
 * server takes real time; the queue tests therefore step frames until the expected arrivals are in
 * before they release or stop anything.
 */
#include "TBFramework/TBBase/Networking/TBWebRequestManager.h"

#include <gmock/gmock.h>

#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/Networking/TBWebRequestTestServer.h"
#include "engine/core/GameObject.h"

using TB::Base::TBWebRequest;
using TB::Base::TBWebRequestManager;
using TB::Base::TBWebRequestResponseData;
using TB::Base::TBWebRequestState;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

class TBWebRequestManagerTest : public TB::Base::testing::TBWebRequestFixture {
protected:
    // Request n asks /hold/n, and records its answer under n.
    std::shared_ptr<TBWebRequest> Hold(int n) {
        // The recorder is subscribed in the creation callback, ahead of handlers a test adds
        // later, and holds n by value because it runs after Hold has returned.
        return TBWebRequest::Create(std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/hold/" + std::to_string(n))),
                                    [this, n](TBWebRequest& r) {
                                        r.OnRequestDone.Add([this, n](const TBWebRequestResponseData&) { answered.push_back(n); });
                                    });
    }
    // Numbers start at 1 and indices at 0, so requests[2] is answered by Release(3). Creation
    // order is also the queue order the tests rely on.
    std::vector<std::shared_ptr<TBWebRequest>> HoldMany(int count) {
        std::vector<std::shared_ptr<TBWebRequest>> requests;
        for (int n = 1; n <= count; ++n) requests.push_back(Hold(n));
        return requests;
    }
    // Request() can be null, as it is after a stop; that counts as not sent.
    static bool Sent(const std::shared_ptr<TBWebRequest>& request) {
        return request->Request() && request->Request()->isSent();
    }

    TBWebRequestManager* manager() { return TBWebRequestManager::Instance(); }
    std::vector<int> answered;
};

TEST_F(TBWebRequestManagerTest, LivesOnAHiddenObjectKeptAcrossSceneLoads) {
    auto* first = manager();
    EXPECT_EQ(first, manager());
    ASSERT_NE(engine::GameObject::Find("TBWebRequestManager"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TBWebRequestManager")->GetComponent<TBWebRequestManager>(), first);
}

TEST_F(TBWebRequestManagerTest, SixRunAtOnceAndTheSeventhStartsInTheFrameTheFirstCompletes) {
    auto requests = HoldMany(8);
    // No frame has run since creation, so these six were sent from within Create.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Sent(requests[i])) << i;
    EXPECT_FALSE(Sent(requests[6]));
    EXPECT_FALSE(Sent(requests[7]));
    EXPECT_EQ(requests[6]->RequestState(), TBWebRequestState::Pending) << "waiting counts as pending";
    EXPECT_EQ(manager()->RunningRequestsCount(), 6);
    EXPECT_EQ(manager()->WaitingRequestsCount(), 2);
    EXPECT_TRUE(manager()->IsWaiting(requests[6].get()));

    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 6; }));
    // Gives a seventh request, had it been sent too early, time to show up at the server.
    Settle(100);
    EXPECT_EQ(server.Arrivals().size(), 6u);

    // Handlers added after creation run after the manager's own: the slot has moved on by then.
    bool seventhSentWhenFirstAnswered = false;
    requests[2]->OnRequestDone.Add(
        [&](const TBWebRequestResponseData&) { seventhSentWhenFirstAnswered = Sent(requests[6]) && !Sent(requests[7]); });
    // Releases the third, not the first: the slot goes to the head of the queue whichever running
    // request ends.
    server.Release(3);
    ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
    EXPECT_THAT(answered, ElementsAre(3));
    EXPECT_TRUE(seventhSentWhenFirstAnswered);
    EXPECT_TRUE(manager()->IsRunning(requests[6].get()));
    EXPECT_EQ(manager()->RunningRequestsCount(), 6);
    EXPECT_EQ(manager()->WaitingRequestsCount(), 1);
    // The seventh reaches the server before the next slot frees, so the eighth cannot overtake it
    // on its way there.
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 7; }));

    server.Release(1);
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 2; }));
    EXPECT_TRUE(Sent(requests[7])) << "waiting requests start in the order they came";
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 8; }));
    const auto arrivals = server.Arrivals();
    // The first six travel in parallel and may arrive in any order, so the comparison skips them.
    EXPECT_THAT(std::vector<int>(arrivals.begin() + 6, arrivals.end()), ElementsAre(7, 8));

    server.ReleaseAll();
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 8; }));
    EXPECT_EQ(manager()->RunningRequestsCount(), 0);
    EXPECT_EQ(manager()->WaitingRequestsCount(), 0);
}

TEST_F(TBWebRequestManagerTest, ANewRequestTakesAFreeSlotEvenWhileOthersWait) {
    auto requests = HoldMany(7);
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 6; }));
    requests[0]->StopRequest();  // the seventh takes the slot
    EXPECT_TRUE(Sent(requests[6]));
    // Requests 2 to 7 hold the six slots here; this stop leaves five, and the request created next
    // makes six again without a frame in between.
    requests[1]->StopRequest();  // a free slot, nobody waiting
    auto late = Hold(9);
    EXPECT_TRUE(Sent(late));
    EXPECT_EQ(manager()->RunningRequestsCount(), 6);
}

TEST_F(TBWebRequestManagerTest, StoppingAWaitingRequestDropsItAndStoppingARunningOneFreesItsSlot) {
    auto requests = HoldMany(8);
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 6; }));

    // A waiting request holds no slot: the queue goes from two to one while six keep running.
    requests[6]->StopRequest();
    EXPECT_EQ(requests[6]->RequestState(), TBWebRequestState::None);
    EXPECT_FALSE(manager()->IsWaiting(requests[6].get()));
    EXPECT_EQ(manager()->WaitingRequestsCount(), 1);
    EXPECT_EQ(manager()->RunningRequestsCount(), 6);
    EXPECT_FALSE(Sent(requests[6]));

    requests[1]->StopRequest();
    EXPECT_FALSE(manager()->IsRunning(requests[1].get()));
    EXPECT_TRUE(Sent(requests[7])) << "the first waiting request starts at once";
    EXPECT_EQ(manager()->RunningRequestsCount(), 6);
    EXPECT_EQ(manager()->WaitingRequestsCount(), 0);

    server.ReleaseAll();
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 6; }));
    Settle(100);
    // Eight requests less the two stopped ones, 2 and 7. ReleaseAll wakes the held handlers
    // together, so the order is open.
    EXPECT_THAT(answered, UnorderedElementsAre(1, 3, 4, 5, 6, 8)) << "stopped requests never answer";
    EXPECT_EQ(server.Arrivals().size(), 7u) << "the stopped waiting request was never sent";
}

engine::Routine Idle() { co_await engine::NextFrame(); }

TEST_F(TBWebRequestManagerTest, RefusesARequestTwiceAndARestartOfAStranger) {
    auto request = Hold(1);
    // Create has already started the request, so this second start must be refused and the count
    // stay at one.
    manager()->StartRequest(request, Idle());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "<color=teal>TBWebRequestManager</color>: <color=red>Already has the same request: " +
                                                           std::to_string(request->GetHashCode()) +
                                                           " in pending requests list.</color>"));
    EXPECT_EQ(manager()->RunningRequestsCount(), 1);

    auto stranger = TBWebRequest::Create(std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/echo")),
                                         [](TBWebRequest& r) { r.OnRequestDone.Clear(); });
    // Stopping takes it out of the manager, which makes it a request the manager does not know;
    // restarting it must not take up a slot.
    stranger->StopRequest();
    manager()->RestartRequest(stranger.get(), Idle());
    EXPECT_TRUE(log().Contains("Not has the request: " + std::to_string(stranger->GetHashCode()) + " in pending list."));
    EXPECT_EQ(manager()->RunningRequestsCount(), 1);
}

}  // namespace
