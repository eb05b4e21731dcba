/*
 * Exercises delayed calls, static-field resets and a singleton inside the engine's test world.
 * Callbacks push strings into one list on the fixture, which is then matched in order, so a
 * missing, extra or misplaced run fails the test. The delayed calls need RunFor to carry the time
 * past their 0.5 s, while the resets run straight from DisposeAll.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/utils/DelayInvoker.h"
#include "app/utils/NormalSingleton.h"
#include "app/utils/StaticFieldManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using Utils::StaticFieldManager;
using ::testing::ElementsAre;

namespace {

class GenericHelpersTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> calls;
};

class Owner : public engine::Behaviour {};

TEST_F(GenericHelpersTest, TypedDelayedCallsCaptureTheirValuesAndOnlyDontCancelCallsSurviveCancelAll) {
    std::string text = "first";
    DelayInvoker::Invoke(
        nullptr, 0.5f, [this](std::string s, int n) { calls.push_back(s + std::to_string(n)); }, text, 1, true);
    DelayInvoker::Invoke(nullptr, 0.5f, [this](std::string s) { calls.push_back(s); }, std::string("cancelled"));
    // The queued call holds its own copy of the text, so it reports first1 and not changed1.
    text = "changed";
    // Only the call queued with true as its last argument outlives this.
    DelayInvoker::CancelAllInvokes();
    RunFor(1.0f);
    EXPECT_THAT(calls, ElementsAre("first1"));
    EXPECT_EQ(DelayInvoker::Instance()->gameObject()->name(), "DelayInvoker");
    EXPECT_EQ(DelayInvoker::DontCancelInstance()->gameObject()->name(), "DontCancelList");
}

TEST_F(GenericHelpersTest, ACallWhoseOwnerIsDestroyedBeforeItsTimeNeverRuns) {
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
    DelayInvoker::Invoke(owner, 0.5f, [this] { calls.push_back("owner gone"); });
    auto handle = DelayInvoker::Invoke(nullptr, 0.5f, [this] { calls.push_back("cancelled one"); });
    DelayInvoker::Invoke(nullptr, 0.5f, [this] { calls.push_back("kept"); });
    DelayInvoker::CancelInvoke(handle);
    // The owner goes before any of the 0.5 s has passed; the other two calls have a null owner and
    // don't depend on it.
    engine::Destroy(owner->gameObject());
    RunFor(1.0f);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(GenericHelpersTest, StaticFieldResetsRunOnceEachInOrderAndMayUnregisterThemselves) {
    engine::Delegate<void()> second([this] { calls.push_back("second"); });
    // Declared before it is assigned, because the lambda must refer to the very delegate it
    // unregisters.
    engine::Delegate<void()> self;
    self = engine::Delegate<void()>([this, &self] {
        calls.push_back("self");
        StaticFieldManager::UnregisterDisposeMethod(self);
    });
    StaticFieldManager::RegisterDisposeMethod(self);
    StaticFieldManager::RegisterDisposeMethod(second);
    StaticFieldManager::RegisterDisposeMethod(second);
    // Two registrations of second and two passes give two runs of it, not four; self drops out
    // during its first run and so appears once.
    StaticFieldManager::DisposeAll();
    StaticFieldManager::DisposeAll();
    EXPECT_THAT(calls, ElementsAre("self", "second", "second"));
}

struct Counter : TB::QL::NormalSingleton<Counter> {
    int value = 0;
};

TEST_F(GenericHelpersTest, ASingletonIsMadeOnceAndResetWithTheWorld) {
    Counter::Instance().value = 7;
    EXPECT_EQ(Counter::Instance().value, 7);
    Restart();
    EXPECT_EQ(Counter::Instance().value, 0);
}

}  // namespace
