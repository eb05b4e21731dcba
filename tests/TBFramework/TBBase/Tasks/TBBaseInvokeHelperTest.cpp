/*
 * Checks the helper that runs callbacks after a delay, in game time or in real time. Its static
 * calls start coroutines on one host object, made on first use, and record them in a list that
 * cancelling and cleaning work on. The tests advance the engine's clock with RunFor to just before
 * and just after each due time, and read the order of the calls from a journal. DelayRun stands
 * apart: it returns a routine that the caller has to start.
 */
#include "TBFramework/TBBase/Tasks/TBBaseInvokeHelper.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base;
using ::testing::ElementsAre;

namespace {

class TBBaseInvokeHelperTest : public engine::testing::EngineTest {
protected:
    // The returned callback keeps its own copy of the name, because it runs long after this call
    // has returned. It writes to the fixture's journal through this.
    std::function<void()> Record(std::string name) {
        return [this, name] { journal.push_back(name); };
    }
    std::vector<std::string> journal;
};

// A host unrelated to the helper, used to show that a DelayRun routine can run on any behaviour.
class OtherHost : public engine::Behaviour {};

TEST_F(TBBaseInvokeHelperTest, HostIsAHiddenPersistentObjectMadeOnFirstUse) {
    // Asking for the list does not create the host, so it is null until Instance() or a scheduled
    // call has made one.
    EXPECT_EQ(TBBaseInvokeHelper::Invokes(), nullptr);
    TBBaseInvokeHelper* host = TBBaseInvokeHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "TBBaseInvokeHelper");
    EXPECT_EQ(host->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(TBBaseInvokeHelper::Instance(), host);
    ASSERT_NE(TBBaseInvokeHelper::Invokes(), nullptr);
    EXPECT_TRUE(TBBaseInvokeHelper::Invokes()->empty());
}

TEST_F(TBBaseInvokeHelperTest, RealTimeCallsRunWhileGameTimeIsPausedGameTimeCallsWait) {
    TBBaseInvokeHelper::Invoke(Record("game"), 2.0f);
    TBBaseInvokeHelper::InvokeRealTime(Record("real"), 2.0f);
    // With the scale at 0, 1.9 + 0.2 = 2.1 seconds of real time pass while game time stands still,
    // so the real-time call alone comes due.
    engine::Time::SetTimeScale(0);
    RunFor(1.9f);
    EXPECT_TRUE(journal.empty());
    RunFor(0.2f);
    EXPECT_THAT(journal, ElementsAre("real"));
    // The game-time call still has its full 2 seconds to wait: after 1.9 it is silent, after 2.1
    // it runs.
    engine::Time::SetTimeScale(1);
    RunFor(1.9f);
    EXPECT_THAT(journal, ElementsAre("real"));
    RunFor(0.2f);
    EXPECT_THAT(journal, ElementsAre("real", "game"));
    // A call that has run stays recorded.
    EXPECT_EQ(TBBaseInvokeHelper::Invokes()->size(), 2u);
}

TEST_F(TBBaseInvokeHelperTest, OneArgumentFormsPassTheirParameter) {
    std::vector<std::string> received;
    TBBaseInvokeHelper::Invoke<int>([&](int value) { received.push_back("int " + std::to_string(value)); }, 7, 0.5f);
    // Scheduled second but due at 0.25 against 0.5, so its text is received first.
    TBBaseInvokeHelper::InvokeRealTime<std::string>([&](std::string value) { received.push_back(value); },
                                                    std::string("text"), 0.25f);
    RunFor(0.6f);
    EXPECT_THAT(received, ElementsAre("text", "int 7"));
}

TEST_F(TBBaseInvokeHelperTest, CancelBeforeItsTimeStopsTheCallAfterItOnlyDropsTheEntry) {
    auto early = TBBaseInvokeHelper::Invoke(Record("cancelled"), 1.0f);
    auto done = TBBaseInvokeHelper::Invoke(Record("ran"), 0.1f);
    // At 0.5 seconds the call due at 0.1 has run and the one due at 1.0 is still waiting.
    // Cancelling both covers the two cases, and the next second passes the cancelled call's due
    // time.
    RunFor(0.5f);
    TBBaseInvokeHelper::CancelInvoke(early);
    TBBaseInvokeHelper::CancelInvoke(done);
    TBBaseInvokeHelper::CancelInvoke(engine::Coroutine());  // no handle: nothing
    RunFor(1.0f);
    EXPECT_THAT(journal, ElementsAre("ran"));
    EXPECT_TRUE(TBBaseInvokeHelper::Invokes()->empty());
}

TEST_F(TBBaseInvokeHelperTest, CleanInvokesCancelsEveryRecordedCall) {
    TBBaseInvokeHelper::CleanInvokes();  // no list yet: nothing
    TBBaseInvokeHelper::Invoke(Record("a"), 0.5f);
    TBBaseInvokeHelper::InvokeRealTime(Record("b"), 0.5f);
    // A delay of zero still needs a frame. The Step below lets this call run, while the two due at
    // 0.5 are still waiting when the list is cleaned.
    TBBaseInvokeHelper::Invoke(Record("c"), 0.0f);
    Step();
    TBBaseInvokeHelper::CleanInvokes();
    RunFor(1.0f);
    EXPECT_THAT(journal, ElementsAre("c"));
    EXPECT_TRUE(TBBaseInvokeHelper::Invokes()->empty());
}

TEST_F(TBBaseInvokeHelperTest, MissingCallbackFailsWhenItsTimeComes) {
    // An empty callback is accepted when it is scheduled. The failure shows up as a logged
    // exception once the delay is over: none at 0.4 seconds, one at 0.6.
    TBBaseInvokeHelper::Invoke(std::function<void()>(), 0.5f);
    RunFor(0.4f);
    EXPECT_EQ(log().Count(engine::LogType::Exception, ""), 0);
    RunFor(0.2f);
    EXPECT_EQ(log().Count(engine::LogType::Exception, ""), 1);
}

TEST_F(TBBaseInvokeHelperTest, DelayRunIsARoutineTheCallerStarts) {
    auto routine = TBBaseInvokeHelper::DelayRun(Record("delayed"), 0.5f);
    RunFor(1.0f);
    EXPECT_TRUE(journal.empty());  // not started

    auto* host = engine::GameObject::Create("Host")->AddComponent<OtherHost>();
    // The routine is moved because the host takes it over; its delay counts from here and not from
    // the DelayRun call.
    host->StartCoroutine(std::move(routine));
    // At half speed the delay of 0.5 game seconds takes 1.0 real second: 0.9 gives 0.45 and is too
    // early, 1.1 gives 0.55 and is enough.
    engine::Time::SetTimeScale(0.5f);
    RunFor(0.9f);
    EXPECT_TRUE(journal.empty());
    RunFor(0.2f);
    EXPECT_THAT(journal, ElementsAre("delayed"));
}

}  // namespace
