/*
 * Checks timers, time scale changes, app and screen events, and the on-screen countdown, by
 * stepping frames of known length and looking at what has fired. Timer's calls are static and work
 * by id on one shared host object, while its callbacks run from the frame pass and not from the
 * call that starts them. Time in the background is simulated with pause and resume notices around
 * a long frame. The countdown is made from a registered template, so registration has to come
 * before StartCountDown.
 */
#include "TBFramework/common/Timers/Timer.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/common/Events/MonoEventHelper.h"
#include "TBFramework/common/Timers/CountDownHolder.h"
#include "TBFramework/common/Timers/TimeScale.h"
#include "TBFramework/common/Timers/TimeScaleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

using ::testing::ElementsAre;

// Keeps a log of fired callbacks and can send the app to the background and bring it back.
class TimerTest : public engine::testing::EngineTest {
protected:
    // The frame number is read when the callback runs, not when it is made, so an entry shows the
    // exact pass in which the timer fired.
    std::function<void()> Fire(const std::string& name) {
        return [this, name] { fired.push_back(name + " @" + std::to_string(engine::Time::frameCount())); };
    }
    // The app in the background for `seconds` of real time: no frame counts game time meanwhile.
    void AwayFor(float seconds) {
        runtime().SendApplicationPause(true);
        const float scale = engine::Time::timeScale();
        // With the scale at Pause the long Step adds no game time, so what running timers lose can
        // come only from the resume notice. The old scale is put back before that notice.
        // ChangeScale is used because it leaves a temporary scale's backup alone.
        TimeScaleController::ChangeScale(TimeScale::Pause);
        Step(seconds);
        TimeScaleController::ChangeScale(scale);
        runtime().SendApplicationPause(false);
    }
    std::vector<std::string> fired;
};

TEST_F(TimerTest, CountsDownInGameTimeAndFiresInThePassThatFindsItDue) {
    const int start = engine::Time::frameCount();
    Timer::StartTimer(0.0f, Fire("zero"));
    Timer::StartTimer(0.05f, Fire("short"));
    ASSERT_NE(engine::GameObject::Find(Timer::HostName), nullptr);
    // A pass first fires what is already due and then counts down. The short timer goes from 0.05
    // to 0 in the first pass, too late to fire there, and is found due in the second.
    RunFor(0.1f, 20.0f);  // two frames of 0.05 s
    // The zero timer fires in the first pass; the short one reaches zero there and fires a frame later.
    EXPECT_THAT(fired, ElementsAre("zero @" + std::to_string(start + 1), "short @" + std::to_string(start + 2)));
    EXPECT_EQ(Timer::Instance()->Count(), 0);
}

TEST_F(TimerTest, StopAnswersTheTimeLeftAndTheCallbackNeverRuns) {
    const int running = Timer::StartTimer(1.0f, Fire("running"));
    // The false starts the timer on hold, so it keeps its full 2 s until it is resumed.
    const int held = Timer::StartTimer(2.0f, Fire("held"), false);
    RunFor(0.5f, 10.0f);
    EXPECT_NEAR(Timer::StopTimer(running), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(Timer::StopTimer(held), 2.0f) << "a held timer does not count down";
    // An id that has been stopped and one that was never given out get the same answer, 0, so 0
    // alone does not prove that a timer existed.
    EXPECT_EQ(Timer::StopTimer(running), 0.0f) << "gone";
    EXPECT_EQ(Timer::StopTimer(123456), 0.0f);
    RunFor(3.0f, 10.0f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, PauseAndResumeKeepOneTimerWithTheTimeLeftAtThePause) {
    const int id = Timer::StartTimer(1.0f, Fire("timer"));
    RunFor(0.4f, 10.0f);
    Timer::PauseTimer(id);
    Timer::PauseTimer(id);  // already held: nothing
    RunFor(2.0f, 10.0f);
    // 1 - 0.4 = 0.6; the 2 s spent on hold take nothing off.
    EXPECT_NEAR(*Timer::Instance()->Countdown(id), 0.6f, 1e-4f);
    Timer::ResumeTimer(id);
    Timer::ResumeTimer(id);  // already running: nothing
    EXPECT_TRUE(Timer::Instance()->IsRunning(id));
    EXPECT_EQ(Timer::Instance()->Count(), 1);
    // 0.6 - 0.5 leaves 0.1 s, so nothing may fire yet. The next 0.3 s cover the rest with a frame
    // or more to spare, and the single entry shows that resuming twice made no second timer.
    RunFor(0.5f, 10.0f);
    EXPECT_TRUE(fired.empty());
    RunFor(0.3f, 10.0f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, TheTimeInTheBackgroundIsTakenOffRunningTimersOnResume) {
    const int running = Timer::StartTimer(1.0f, Fire("running"));
    const int held = Timer::StartTimer(1.0f, Fire("held"));
    Timer::PauseTimer(held);
    Step(0.1f);
    AwayFor(10.0f);
    // The countdown is far below zero, about -9.1, and the callback has still not run: the resume
    // only takes the time off, and the next frame's pass does the firing.
    EXPECT_NEAR(*Timer::Instance()->Countdown(running), 1.0f - 0.1f - 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(*Timer::Instance()->Countdown(held), 1.0f) << "held timers keep their time";
    Step(0.1f);
    EXPECT_EQ(fired.size(), 1u) << "fires in the first frame after the return";

    // A resume without a recorded pause changes nothing.
    runtime().SendApplicationPause(false);
    EXPECT_FLOAT_EQ(*Timer::Instance()->Countdown(held), 1.0f);
}

TEST_F(TimerTest, WithTheGameStoppedTimersStandStillButTheTimeAwayStillCounts) {
    TimeScaleController::SetTimeScale(TimeScale::Pause);
    const int id = Timer::StartTimer(1.0f, Fire("timer"));
    RunFor(1.0f, 10.0f);
    EXPECT_FLOAT_EQ(*Timer::Instance()->Countdown(id), 1.0f);
    // The time away is real time and is taken off whatever the game's scale is: 1 - 3 = -2.
    AwayFor(3.0f);
    EXPECT_NEAR(Timer::StopTimer(id), -2.0f, 1e-3f) << "may be negative right after the return";
    RunFor(1.0f, 10.0f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, ACallbackThatStopsOrHoldsAnotherDueTimerKeepsItsCallbackFromRunning) {
    // Filled in after the first timer has been started. Its callback reads them by reference, and
    // that is sound because callbacks wait for the Step below, when both ids are known.
    int stopped = -1, held = -1;
    Timer::StartTimer(0.0f, [&] {
        fired.push_back("first");
        Timer::StopTimer(stopped);
        Timer::PauseTimer(held);
    });
    stopped = Timer::StartTimer(0.0f, Fire("stopped"));
    held = Timer::StartTimer(0.0f, Fire("held"));
    // All three timers are due in this one pass, so a timer has to be checked again just before
    // its callback runs and not only when the pass begins.
    Step();
    EXPECT_THAT(fired, ElementsAre("first"));
    EXPECT_TRUE(Timer::Instance()->IsOnHold(held));
    Timer::ResumeTimer(held);
    Step();
    EXPECT_EQ(fired.size(), 2u) << "the held timer fires once released";
}

TEST_F(TimerTest, WhenEveryIdIsTakenANewTimerIsRefusedInsteadOfSearchingForever) {
    // The timers are started on hold with an empty callback, so none runs out and gives its id
    // back while the range is being filled.
    for (int i = 0; i < Timer::IdRange; ++i) ASSERT_GE(Timer::StartTimer(5.0f, {}, false), 0);
    EXPECT_EQ(Timer::StartTimer(5.0f, Fire("one too many")), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "all 10000 timer ids are in use"));
}

using TimeScaleControllerTest = engine::testing::EngineTest;

TEST_F(TimeScaleControllerTest, ATemporaryScaleReturnsToTheScaleBeforeTheFirstOne) {
    TimeScaleController::SetTimeScale(TimeScale::Slow);
    TimeScaleController::SetTempTimeScale(TimeScale::Pause);
    // The second temporary scale must not replace the backup: Slow was stored when Pause was set,
    // and Slow is what the reset brings back, not Pause.
    TimeScaleController::SetTempTimeScale(TimeScale::Fast);
    EXPECT_TRUE(TimeScaleController::HasTempTimeScale());
    TimeScaleController::ChangeScale(3.0f);  // leaves the backup
    EXPECT_TRUE(TimeScaleController::HasTempTimeScale());
    TimeScaleController::ResetTempTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), TimeScale::Slow);
    EXPECT_FALSE(TimeScaleController::HasTempTimeScale());

    TimeScaleController::SetTempTimeScale(TimeScale::Pause);
    // A lasting change makes the stored scale stale. With the backup gone, the reset that follows
    // does nothing and Normal stays.
    TimeScaleController::SetTimeScale(TimeScale::Normal);  // drops the backup
    TimeScaleController::ResetTempTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), TimeScale::Normal);
}

class MonoEventHelperTest : public engine::testing::EngineTest {
protected:
    // The listeners are added before Initialize is called, so an event raised too early would be
    // recorded and fail the first check.
    void SetUp() override {
        EngineTest::SetUp();
        MonoEventHelper::OnGamePause.Add([this] { events.push_back("pause"); });
        MonoEventHelper::OnGameResume.Add([this] { events.push_back("resume"); });
        MonoEventHelper::OnGameQuit.Add([this] { events.push_back("quit"); });
        MonoEventHelper::OnScreenOrientationChanged.Add([this] { events.push_back("screen"); });
    }
    std::vector<std::string> events;
};

TEST_F(MonoEventHelperTest, TurnsAppNotificationsAndScreenSizeChangesIntoEvents) {
    MonoEventHelper::Initialize();
    // The repeated call must not create a second helper; otherwise events would be recorded twice
    // and the object count at the end would be 2.
    MonoEventHelper::Initialize();
    Step();
    EXPECT_TRUE(events.empty()) << "nothing in the frame it starts";
    // One change followed by two frames gives a single event, so the helper compares with the last
    // known screen and does not report it anew in each frame. The new resolution gives the second
    // event.
    engine::Screen::SetCurrentOrientation(engine::ScreenOrientation::Portrait);
    Step();
    Step();
    engine::Screen::SetResolution(1080, 1600);
    Step();
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    runtime().SendApplicationQuit();
    EXPECT_THAT(events, ElementsAre("screen", "screen", "pause", "resume", "quit"));
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<MonoEventHelper>().size(), 1u);
}

class CountDownHolderTest : public engine::testing::EngineTest {
protected:
    // StartCountDown builds its object from this template and returns null without it, as the last
    // test shows by clearing the prefabs.
    void SetUp() override {
        EngineTest::SetUp();
        CountDownHolder::RegisterTemplate();
    }
    // The numbers are objects named "3", "2" and "1". A scale of 0 means hidden, 1 fully shown,
    // and values in between a number that is shrinking.
    static float ScaleOf(const char* visual) {
        return engine::GameObject::Find(visual)->transform()->localScale().x;
    }
    static bool CountdownOnScreen() { return !engine::GameObject::FindObjectsOfType<CountDownHolder>().empty(); }
    int calls = 0;
};

TEST_F(CountDownHolderTest, ShowsEachNumberInTurnAndCallsBackAfterPointEightSecondsEachThenGoes) {
    ASSERT_NE(CountDownHolder::StartCountDown([this] { ++calls; }), nullptr);
    Step(0.05f);
    EXPECT_EQ(ScaleOf("3"), 1.0f);
    EXPECT_EQ(ScaleOf("2"), 0.0f);
    EXPECT_EQ(ScaleOf("1"), 0.0f);
    RunFor(0.8f, 20.0f);  // 0.85 s in: "3" still shrinks while "2" shows
    EXPECT_EQ(ScaleOf("2"), 1.0f);
    EXPECT_GT(ScaleOf("3"), 0.0f);
    EXPECT_LT(ScaleOf("3"), 1.0f);
    // 0.05 + 0.8 + 1.45 = 2.3 s, just short of 3 × 0.8 = 2.4 s. The 0.2 s run below crosses that
    // mark.
    RunFor(1.45f, 20.0f);  // 2.3 s in
    EXPECT_EQ(calls, 0);
    RunFor(0.2f, 20.0f);
    EXPECT_EQ(calls, 1) << "three visuals: 2.4 s";
    // The callback comes before the object is gone, so one more frame passes before the screen is
    // checked.
    Step(0.05f);
    EXPECT_FALSE(CountdownOnScreen());
    RunFor(2.0f, 20.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(CountDownHolderTest, DestroyedEarlyItNeverCallsBackAndWithoutACallbackItStillGoes) {
    CountDownHolder* early = CountDownHolder::StartCountDown([this] { ++calls; });
    RunFor(0.6f, 20.0f);  // "3" is shrinking
    // Destroying the object in the middle of an animation has to end the animation too; the empty
    // error log shows that nothing went on working with the destroyed object.
    engine::Destroy(early->gameObject());
    RunFor(3.0f, 20.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log().Count(engine::LogType::Error, ""), 0);

    ASSERT_NE(CountDownHolder::StartCountDown(), nullptr);
    // Longer than the 2.4 s the three numbers take, so the object must have removed itself even
    // with no callback to run.
    RunFor(2.6f, 20.0f);
    EXPECT_FALSE(CountdownOnScreen());
}

TEST_F(CountDownHolderTest, AMissingTemplateIsAnErrorAndNoCountdown) {
    engine::Resources::ClearPrefabs();
    EXPECT_EQ(CountDownHolder::StartCountDown([this] { ++calls; }), nullptr);
    EXPECT_TRUE(log().Contains("the template Utils/CountDownHolder is missing"));
    RunFor(3.0f, 20.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace TB::QL::Utils
