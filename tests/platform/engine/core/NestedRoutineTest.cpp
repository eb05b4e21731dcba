#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::Routine;
using engine::Task;

namespace {

class Host : public engine::Behaviour {};

// How the innermost routine of a chain waits.
enum class Wait { None, NextFrame, Seconds, Realtime, PolledUntil, Task, TaskPolled, EndOfFrame };
// What happens to the outermost routine while the chain runs.
enum class End { RunsOut, StopCoroutine, StopAll, Deactivate, DestroyOwner, DestroyImmediate, StopFromInside, DestroyFromInside };

struct Counters {
    int innerEnded = 0;
    int middleEnded = 0;
    int itemsDone = 0;
    bool outerEnded = false;
    std::function<void()> afterSecondItem;  // runs inside the chain, between two nested awaits
};

Task<int> WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    co_return frames;
}

// Like a queue that hands out one turn at a time: waits while the queue is busy, polling.
Task<> WaitForQueue(std::shared_ptr<int> busyFrames) {
    while (*busyFrames > 0) {
        --*busyFrames;
        co_await engine::WaitForSecondsRealtime(0.03f);
    }
    co_await engine::WaitForSecondsRealtime(0.03f);
}

Routine Inner(Wait wait, int item, Counters* counters) {
    switch (wait) {
        case Wait::None: break;
        case Wait::NextFrame:
            for (int i = 0; i <= item % 2; ++i) co_await engine::NextFrame();
            break;
        case Wait::Seconds: co_await engine::WaitForSeconds(0.05f); break;
        case Wait::Realtime: co_await engine::WaitForSecondsRealtime(0.05f); break;
        case Wait::PolledUntil: {
            const int until = engine::Time::frameCount() + 2 + item % 2;
            const auto due = [until] { return engine::Time::frameCount() >= until; };
            co_await engine::WaitUntil(due);
            break;
        }
        case Wait::Task: co_await WaitFrames(1 + item % 2); break;
        case Wait::TaskPolled: {
            auto queue = WaitForQueue(std::make_shared<int>(item % 3));
            co_await queue;
            break;
        }
        case Wait::EndOfFrame: co_await engine::WaitForEndOfFrame(); break;
    }
    ++counters->innerEnded;
}

// The middle level keeps temporaries in its await (a callback, as callers hand one in).
Routine Middle(Wait wait, int item, Counters* counters, std::function<void(int)> done) {
    co_await Inner(wait, item, counters);
    ++counters->middleEnded;
    if (done) done(item);
}

Routine Outer(Wait wait, int items, Counters* counters) {
    for (int i = 0; i < items; ++i) {
        // Too big to sit inside the std::function: its copy lives on the heap. Named, not written
        // in the await: g++ 12 destroys a capturing lambda inside a co_await operand twice.
        std::function<void(int)> done = [counters, keep = std::make_shared<int>(i)](int) {
            if (++counters->itemsDone == 2 && counters->afterSecondItem) counters->afterSecondItem();
        };
        co_await Middle(wait, i, counters, std::move(done));
    }
    counters->outerEnded = true;
}

class NestedRoutineTest : public engine::testing::EngineTest {};

// Every wait kind, nested three deep in a loop, run to the end or ended from outside halfway:
// nothing may resume a finished or stopped frame (AddressSanitizer sees it), and the chain
// resumes each level exactly once per item.
TEST_F(NestedRoutineTest, ALoopOfNestedAwaitsResumesEachFrameOnceAndNeverAfterItEnds) {
    constexpr int Items = 5;
    const Wait waits[] = {Wait::None,        Wait::NextFrame, Wait::Seconds,    Wait::Realtime,
                          Wait::PolledUntil, Wait::Task,      Wait::TaskPolled, Wait::EndOfFrame};
    const End ends[] = {End::RunsOut,      End::StopCoroutine,    End::StopAll,        End::Deactivate,
                        End::DestroyOwner, End::DestroyImmediate, End::StopFromInside, End::DestroyFromInside};
    for (const Wait wait : waits) {
        for (const End end : ends) {
            SCOPED_TRACE(::testing::Message() << "wait " << static_cast<int>(wait) << ", end " << static_cast<int>(end));
            auto* go = GameObject::Create("Host");
            auto* host = go->AddComponent<Host>();
            Counters counters, neighbour;
            if (end == End::StopFromInside) counters.afterSecondItem = [host] { host->StopAllCoroutines(); };
            if (end == End::DestroyFromInside) counters.afterSecondItem = [go] { engine::Destroy(go); };
            // A second chain beside it, so slots freed by the first are taken again meanwhile.
            auto* other = GameObject::Create("Other")->AddComponent<Host>();
            other->StartCoroutine(Outer(wait, Items, &neighbour));
            auto handle = host->StartCoroutine(Outer(wait, Items, &counters));

            const bool fromInside = end == End::StopFromInside || end == End::DestroyFromInside;
            if (end != End::RunsOut && !fromInside) {
                RunUntil([&] { return counters.itemsDone >= 2 || counters.outerEnded; }, 5.0f);
                switch (end) {
                    case End::RunsOut:
                    case End::StopFromInside:
                    case End::DestroyFromInside: break;
                    case End::StopCoroutine: host->StopCoroutine(handle); break;
                    case End::StopAll: host->StopAllCoroutines(); break;
                    case End::Deactivate: go->SetActive(false); break;
                    case End::DestroyOwner: engine::Destroy(go); break;
                    case End::DestroyImmediate: engine::DestroyImmediate(go); break;
                }
            }
            RunUntil([&] { return neighbour.outerEnded; }, 5.0f);
            RunFor(0.2f);

            EXPECT_TRUE(neighbour.outerEnded);
            EXPECT_EQ(neighbour.itemsDone, Items);
            EXPECT_EQ(neighbour.innerEnded, Items);
            EXPECT_EQ(neighbour.middleEnded, Items);
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_EQ(counters.innerEnded, counters.middleEnded) << "each inner end resumed its parent once";
            EXPECT_EQ(counters.middleEnded, counters.itemsDone);
            if (end == End::StopFromInside) {
                EXPECT_FALSE(counters.outerEnded);
                EXPECT_EQ(counters.itemsDone, 2) << "stopped inside its second item";
            } else if (end == End::RunsOut || wait == Wait::None) {
                EXPECT_TRUE(counters.outerEnded);
                EXPECT_EQ(counters.itemsDone, Items);
            } else {
                EXPECT_FALSE(counters.outerEnded);
                EXPECT_LT(counters.itemsDone, Items);
            }
            EXPECT_EQ(runtime().scheduler().LiveCount(), 0);
            engine::DestroyImmediate(other->gameObject());
            if (end != End::DestroyOwner && end != End::DestroyImmediate && end != End::DestroyFromInside) {
                engine::DestroyImmediate(go);
            }
        }
    }
}

}  // namespace
