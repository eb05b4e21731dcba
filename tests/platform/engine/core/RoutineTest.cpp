/*
 * Drives coroutines on a hand-stepped engine and checks in which frame, and in which order, each
 * one resumes, stops or fails. A test starts routines through a behaviour's StartCoroutine, which
 * runs the body up to its first wait, and then calls Step to run one frame at a time. Routines
 * report through pointers to counters, flags and journals that belong to the test, so those must
 * outlive the last Step that can resume them. Later tests cover the scheduler's resume gate, the
 * lifetime of awaited things, which component may stop a routine, recycled frame memory and the
 * resume order of large wait lists.
 */
#include "engine/core/Routine.h"

#include <gmock/gmock.h>

#include <array>

#include "Recorder.h"
#include "engine/core/AsyncOperation.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Routine;
using ::testing::ElementsAre;

namespace {

// Supplies the behaviour that owns the routines under test. With a journal set, its LateUpdate
// leaves a mark in each frame, against which a routine's resume can be placed before or after.
class Host : public engine::Behaviour {
protected:
    void LateUpdate() override {
        if (journal) journal->push_back("LateUpdate");
    }

public:
    // Null by default, which keeps LateUpdate silent, so tests that compare the fixture's journal
    // exactly see only what their routines wrote.
    std::vector<std::string>* journal = nullptr;
};

class RoutineTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> journal;
};

// Counts before it waits, so the count is one at the start and one more for each frame resumed:
// after n steps it reads 1 + n. The loop has no exit, so the routine ends only when something
// stops it.
Routine CountFrames(int* counter) {
    while (true) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    int count = 0;
    auto handle = host->StartCoroutine(CountFrames(&count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    Step();
    EXPECT_EQ(count, 3);
    host->StopCoroutine(handle);
    Step();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// The frame pass keeps the place of a routine that waits a frame again from its step; routines
// started, switched to other waits or stopped inside that pass must still each resume once per
// frame they wait for.
TEST_F(RoutineTest, WaitsMadeInsideTheFramePassResumeOncePerFrame) {
    // The ticker starts first and so resumes before the switcher. The switcher goes from 1 to 2 in
    // the first frame, reaches 3 at that frame's end, stops the ticker in the second at 4 and ends
    // in the third at 5. The ticker therefore gets its start plus two frames, 3 in all.
    int ticks = 0, spawned = 0, steps = 0;
    const auto ticker = host->StartCoroutine(CountFrames(&ticks));
    // Takes what it needs as parameters because a coroutine frame keeps copies of its parameters,
    // while a lambda's captures stay in the closure object and would be lost if that went before
    // the routine ended.
    auto spawner = [](Host* h, int* spawned) -> Routine {
        for (int i = 0; i < 3; ++i) {
            h->StartCoroutine(CountFrames(spawned));
            co_await engine::NextFrame();
        }
    };
    host->StartCoroutine(spawner(host, &spawned));
    auto switcher = [](Host* h, engine::Coroutine victim, int* steps) -> Routine {
        ++*steps;
        co_await engine::NextFrame();
        ++*steps;
        co_await engine::WaitForEndOfFrame();
        ++*steps;
        co_await engine::NextFrame();
        h->StopCoroutine(victim);
        ++*steps;
        co_await engine::NextFrame();
        ++*steps;
    };
    host->StartCoroutine(switcher(host, ticker, &steps));
    for (int frame = 0; frame < 4; ++frame) Step();
    EXPECT_EQ(ticks, 3) << "resumed in the first two frames, then stopped";
    EXPECT_FALSE(ticker.IsRunning());
    // The first counter starts before any step and reaches 1 + 4 = 5. The second starts inside the
    // first step and reaches 1 + 3 = 4, the third inside the second step and reaches 1 + 2 = 3. A
    // counter resumed again in the step that started it would push the sum above 12.
    EXPECT_EQ(spawned, 12) << "three counters started in frames 0 to 2, each once per frame from then on";
    EXPECT_EQ(steps, 5);
}

Routine WaitThenMark(float seconds, bool realtime, bool* done) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    *done = true;
}

TEST_F(RoutineTest, TimedWaitsFollowScaledOrRealTime) {
    struct Case {
        bool realtime;
        float timeScale;
        float runSeconds;
        bool expectDone;
    };
    // Each routine waits one second, in frames of 0.1 s. At scale 0.5 a frame adds 0.05 s of
    // scaled time, so 1.5 s of running gives only 0.75 s and 2 s gives the full second. At scale 0
    // a scaled wait never ends, while a realtime wait still ends after ten frames.
    const Case cases[] = {
        {false, 1.0f, 0.9f, false}, {false, 1.0f, 1.0f, true}, {false, 0.5f, 1.5f, false}, {false, 0.5f, 2.0f, true},
        {false, 0.0f, 10.0f, false}, {true, 0.0f, 1.0f, true}, {true, 1.0f, 0.9f, false},
    };
    for (const auto& c : cases) {
        Restart();
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        engine::Time::SetTimeScale(c.timeScale);
        bool done = false;
        h->StartCoroutine(WaitThenMark(1.0f, c.realtime, &done));
        RunFor(c.runSeconds, 10.0f);
        EXPECT_EQ(done, c.expectDone) << "realtime " << c.realtime << " scale " << c.timeScale << " after "
                                      << c.runSeconds;
    }
}

// The flag changes between steps, so each change is seen by the next frame's poll. The first step
// finds it false, the second passes WaitUntil and at once begins WaitWhile, and the third ends
// that. Polls resume ahead of LateUpdate, the end-of-frame wait after it in the same frame.
TEST_F(RoutineTest, WaitUntilWaitWhileAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string>* j = &journal;
    host->journal = j;
    auto routine = [](bool* flag, std::vector<std::string>* j) -> Routine {
        co_await engine::WaitUntil([] { return true; });  // already true: no wait
        j->push_back("until-ready");
        const auto set = [flag] { return *flag; };
        co_await engine::WaitUntil(set);
        j->push_back("until");
        co_await engine::WaitWhile(set);
        j->push_back("while");
        co_await engine::WaitForEndOfFrame();
        j->push_back("end-of-frame");
    };
    host->StartCoroutine(routine(&flag, j));
    EXPECT_THAT(journal, ElementsAre("until-ready"));
    journal.clear();
    Step();
    flag = true;
    Step();
    flag = false;
    Step();
    EXPECT_THAT(journal, ElementsAre("LateUpdate", "until", "LateUpdate", "while", "LateUpdate", "end-of-frame"));
}

Routine Inner(std::vector<std::string>* j) {
    j->push_back("inner-begin");
    co_await engine::NextFrame();
    j->push_back("inner-end");
}

// Awaiting Inner runs it at once to its own first wait, so both begin marks appear before any
// step. When Inner ends, Outer goes on within that same step; only its own NextFrame costs another
// frame.
Routine Outer(std::vector<std::string>* j) {
    j->push_back("outer-begin");
    co_await Inner(j);
    j->push_back("outer-after");
    co_await engine::NextFrame();
    j->push_back("outer-end");
}

TEST_F(RoutineTest, NestedRoutineResumesTheOuterWhenItEnds) {
    host->StartCoroutine(Outer(&journal));
    EXPECT_THAT(journal, ElementsAre("outer-begin", "inner-begin"));
    Step();
    EXPECT_THAT(journal, ElementsAre("outer-begin", "inner-begin", "inner-end", "outer-after"));
    Step();
    EXPECT_EQ(journal.back(), "outer-end");
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectButNotWithTheComponent) {
    int count = 0;
    host->StartCoroutine(CountFrames(&count));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(count, 2) << "disabling the component keeps its routines";

    // Reactivating the object must not revive the routine: the count stays at 2 through the step
    // spent inactive and the one after it.
    go->SetActive(false);
    Step();
    go->SetActive(true);
    Step();
    EXPECT_EQ(count, 2) << "deactivating the object stopped them";

    auto handle = host->StartCoroutine(CountFrames(&count));
    // Destroy takes effect during the step, not at the call, so the handle is checked only
    // afterwards. The handle can still be asked once its object is gone.
    engine::Destroy(go);
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

// A refused start gives an empty handle and never enters the body, not even up to the first wait,
// so the count stays at zero.
TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    int count = 0;
    go->SetActive(false);
    auto handle = host->StartCoroutine(CountFrames(&count));
    EXPECT_FALSE(handle);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "is inactive"));
}

// Both counters have counted once at their start, and the sum staying at 2 shows neither resumed.
// A routine that stops itself is not cut off in mid-step: it runs on to its next co_await and is
// never resumed from there.
TEST_F(RoutineTest, StopAllAndStoppingItselfTakeEffectAtTheNextWait) {
    int a = 0, b = 0;
    host->StartCoroutine(CountFrames(&a));
    host->StartCoroutine(CountFrames(&b));
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(a + b, 2);

    auto selfStopping = [](Host* h, std::vector<std::string>* j) -> Routine {
        j->push_back("before");
        h->StopAllCoroutines();
        j->push_back("same step goes on");
        co_await engine::NextFrame();
        j->push_back("never");
    };
    host->StartCoroutine(selfStopping(host, &journal));
    Step();
    EXPECT_THAT(journal, ElementsAre("before", "same step goes on"));
}

// The exception leaves the inner routine in the first step, after its wait, and takes the outer
// with it, so the journal stays empty. The second step shows that the dead chain is not resumed or
// logged again. The counter reaches 1 + 2 = 3 and is the single routine still live.
TEST_F(RoutineTest, AnEscapingExceptionEndsTheChainAndIsLogged) {
    auto failingInner = []() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("inner broke");
    };
    auto outer = [](auto makeInner, std::vector<std::string>* j) -> Routine {
        co_await makeInner();
        j->push_back("outer went on");
    };
    int count = 0;
    host->StartCoroutine(outer(failingInner, &journal));
    host->StartCoroutine(CountFrames(&count));
    Step();
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log().Count(engine::LogType::Exception, "inner broke"), 1);
    EXPECT_EQ(count, 3) << "other routines go on";
    EXPECT_EQ(runtime().scheduler().LiveCount(), 1);
}

TEST_F(RoutineTest, AwaitsAnAsyncOperation) {
    engine::AsyncOperation op(std::make_shared<engine::AsyncOperation::State>());
    // The operation is passed by value, so the routine awaits its own copy. Finishing the test's
    // copy still wakes it, at the next step rather than inside Finish.
    auto routine = [](engine::AsyncOperation op, std::vector<std::string>* j) -> Routine {
        co_await op;
        j->push_back("done");
    };
    host->StartCoroutine(routine(op, &journal));
    Step();
    EXPECT_TRUE(journal.empty());
    op.Finish();
    Step();
    EXPECT_THAT(journal, ElementsAre("done"));
}

}  // namespace

namespace {

// Gives the same answer at each resume until the test changes it, and counts how often it was
// asked.
class ScriptedGate : public engine::detail::ResumeGate {
public:
    Decision next = Decision::Continue;
    int asked = 0;
    Decision OnResume() override {
        ++asked;
        return next;
    }
};

TEST_F(RoutineTest, AResumeGateHoldsOrEndsAWaitingRoutine) {
    int count = 0;
    ScriptedGate gate;
    auto handle = host->StartCoroutine(CountFrames(&count));
    // The gate is attached by address after the routine's first run, so that run is not asked
    // about. The gate must live as long as the routine can resume.
    runtime().scheduler().SetGate(handle.id(), &gate);
    gate.next = ScriptedGate::Decision::Hold;
    Step();
    Step();
    EXPECT_EQ(count, 1) << "held frame after frame";
    gate.next = ScriptedGate::Decision::Continue;
    Step();
    EXPECT_EQ(count, 2);
    gate.next = ScriptedGate::Decision::Stop;
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(count, 2);
    // Two held frames, one continued and one stopped: the gate is asked once for each resume that
    // falls due, and a held routine is due again in the next frame.
    EXPECT_EQ(gate.asked, 4);
}

}  // namespace

namespace {

// Keeps what a routine elsewhere awaits, and is destroyed while it waits.
class Keeper : public engine::Behaviour {
public:
    // None of the three awaited things ever completes: the operation is never finished, the
    // routine loops forever and the predicate stays false. A wait that ended would thus be an
    // error, not a normal finish.
    engine::AsyncOperation operation{std::make_shared<engine::AsyncOperation::State>()};
    Routine routine;
    engine::WaitUntil until{[] { return false; }};
};

Routine Forever() {
    while (true) co_await engine::NextFrame();
}

TEST_F(RoutineTest, AWaitOutlivesTheObjectThatKeptWhatItAwaits) {
    enum class Awaited { Operation, Routine, Predicate };
    for (const auto awaited : {Awaited::Operation, Awaited::Routine, Awaited::Predicate}) {
        SCOPED_TRACE(static_cast<int>(awaited));
        auto* keeper = GameObject::Create("Keeper")->AddComponent<Keeper>();
        keeper->routine = Forever();
        auto wait = [](Keeper* keeper, Awaited awaited) -> Routine {
            switch (awaited) {
                case Awaited::Operation: co_await keeper->operation; break;
                case Awaited::Routine: co_await keeper->routine; break;
                case Awaited::Predicate: co_await keeper->until; break;
            }
        };
        auto handle = host->StartCoroutine(wait(keeper, awaited));
        Step();
        // The waiting routine still holds a pointer to the destroyed keeper, but reads it only to
        // begin its wait. The steps that follow poll the awaited thing itself, which the wait must
        // therefore keep alive on its own.
        engine::DestroyImmediate(keeper->gameObject());
        Step();
        Step();
        EXPECT_TRUE(handle.IsRunning()) << "still waiting on what it holds";
        host->StopCoroutine(handle);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, EachComponentStopsOnlyItsOwnRoutines) {
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    int counts[5] = {};
    std::vector<engine::Coroutine> handles;
    for (int& count : counts) handles.push_back(host->StartCoroutine(CountFrames(&count)));
    int otherCount = 0;
    auto otherHandle = other->StartCoroutine(CountFrames(&otherCount));

    other->StopCoroutine(handles[0]);  // not its own: nothing
    host->StopCoroutine(otherHandle);
    host->StopCoroutine(handles[1]);   // from the middle of the list
    host->StopCoroutine(handles[4]);   // the newest
    host->StopCoroutine(handles[4]);   // stale: nothing
    Step();
    // The stopped routines, 1 and 4, keep their starting count of 1 and the others reach 2. Entry
    // 0 is among those because the other component's attempt to stop it had no effect.
    EXPECT_THAT(counts, ElementsAre(2, 1, 2, 2, 1));
    EXPECT_EQ(otherCount, 2);

    host->StopAllCoroutines();
    Step();
    EXPECT_THAT(counts, ElementsAre(2, 1, 2, 2, 1));
    for (const auto& h : handles) EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(otherHandle.IsRunning());
    EXPECT_EQ(otherCount, 3);
}

}  // namespace

namespace {
// Keeps a local of N bytes filled with its own mark across frame waits, so a frame handed to two
// live routines at once shows up as a broken mark.
template <size_t N>
Routine HoldMark(unsigned char mark, int frames, int* broken) {
    std::array<unsigned char, N> local;
    local.fill(mark);
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
        // Adds one for each byte that differs, then the refill restores the mark, so damage found
        // in one frame is not counted again in the next.
        for (unsigned char byte : local) *broken += byte != mark;
        local.fill(mark);
    }
}
}  // namespace

// Frames of routines are recycled: ends and starts interleaved across frames of every size must
// never give one block to two routines that live at once.
TEST_F(RoutineTest, RecycledFramesNeverServeTwoLiveRoutines) {
    int broken = 0;
    unsigned char mark = 1;
    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 0; i < 20; ++i) {
            // Lifetimes run from 1 to 4 frames and shift with the outer loop, so each step ends
            // some routines while others of the same size live on, and new ones start among them.
            const int frames = 1 + (i + frame) % 4;
            host->StartCoroutine(HoldMark<8>(mark++, frames, &broken));
            host->StartCoroutine(HoldMark<100>(mark++, frames, &broken));
            host->StartCoroutine(HoldMark<300>(mark++, frames, &broken));
            host->StartCoroutine(HoldMark<1000>(mark++, frames, &broken));
            // Marks go up by four a round from 1, so the highest used is 252 before the reset, and
            // the byte never wraps around.
            if (mark > 250) mark = 1;
        }
        Step();
    }
    // A routine started just before the last step of the loop needs at most three more, so five
    // let all of them finish their checks.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(broken, 0);
}

namespace {
Routine MarkEachFrame(int mark, std::vector<int>* order) {
    while (true) {
        order->push_back(mark);
        co_await engine::NextFrame();
    }
}

// Marks twice: in the frame its poll first succeeds and in the one after, which shows where it
// stands once it has moved from polling to a plain frame wait.
Routine MarkOnceReady(int mark, const bool* ready, std::vector<int>* order) {
    const auto isReady = [ready] { return *ready; };
    co_await engine::WaitUntil(isReady);
    order->push_back(mark);
    co_await engine::NextFrame();
    order->push_back(mark);
}
}  // namespace

// The lists of waits grow in the middle of a pass and take the next frame's waits behind the
// polls still waiting: every routine still resumes once a frame, in the order it first waited.
TEST_F(RoutineTest, ManyWaitsResumeInOrderWhileTheirListsGrowBehindWaitingPolls) {
    std::vector<int> order;
    bool ready = false;
    // The pollers start first and so stand ahead of the 300 frame waiters. While they are not
    // ready, only 0 to 299 appear; once ready, 100 to 104 come before them.
    for (int i = 0; i < 5; ++i) host->StartCoroutine(MarkOnceReady(100 + i, &ready, &order));
    for (int i = 0; i < 300; ++i) host->StartCoroutine(MarkEachFrame(i, &order));
    std::vector<int> each(300);
    for (int i = 0; i < 300; ++i) each[static_cast<size_t>(i)] = i;
    for (int frame = 0; frame < 3; ++frame) {
        // Clearing before each step also drops the marks the frame waiters made at their start,
        // leaving just one frame's resumes to compare.
        order.clear();
        if (frame == 2) ready = true;
        Step();
        std::vector<int> expected = frame == 2 ? std::vector<int>{100, 101, 102, 103, 104} : std::vector<int>{};
        expected.insert(expected.end(), each.begin(), each.end());
        EXPECT_EQ(order, expected) << "frame " << frame;
    }
    order.clear();
    Step();
    std::vector<int> expected{100, 101, 102, 103, 104};  // they waited again first in the last pass
    expected.insert(expected.end(), each.begin(), each.end());
    EXPECT_EQ(order, expected);
}
