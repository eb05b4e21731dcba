/*
 * Checks a sliding-window average and an event dispatcher through what they return, record and
 * log. The dispatcher tests share a journal into which listeners write their name and the event's
 * value, so one ordered list shows who was called, in what turn and for which event. Listener
 * actions change the list, raise another event or throw in mid-dispatch, and a second event shows
 * the state that left.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/utils/DataStatistics.h"
#include "app/utils/EventHelper.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::Vector2;
using ::testing::ElementsAre;
using TB::QL::Utils::DataStatistics;
using TB::QL::Utils::EventHelper;
using TB::QL::Utils::IEventListener;

namespace {

class ContainersTest : public engine::testing::EngineTest {};

TEST_F(ContainersTest, TheWindowAveragesItsLastValues) {
    DataStatistics<float> floats(3);
    // With room for 3 values the fourth pushes out the first: (2 + 3 + 4) / 3 = 3, where all four
    // would give 2.5.
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f}) floats.Append(v);
    EXPECT_FLOAT_EQ(floats.Average(), 3.0f);
    // An emptied window answers NaN, which is unequal even to itself, hence isnan. It stays
    // usable: the next value, 5, is averaged alone.
    floats.Clear();
    EXPECT_TRUE(std::isnan(floats.Average()));
    floats.Append(5.0f);
    EXPECT_FLOAT_EQ(floats.Average(), 5.0f);

    DataStatistics<Vector2> vectors(2);
    vectors.Append({1, 10});
    vectors.Append({3, 20});
    vectors.Append({5, 40});
    EXPECT_EQ(vectors.Average(), Vector2(4, 30));

    // Construction alone gets the error logged; no value is appended.
    DataStatistics<int> unsupported(3);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "DataStatistics: recently int is not supported."));
}

// Notes each event it gets and runs an action of the test's on it.
class Listener : public IEventListener<int> {
public:
    Listener(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnEvent(int value) override {
        // The entry is written before the action runs, so a listener that throws still shows that
        // the event reached it.
        journal.push_back(name + std::to_string(value));
        if (action) action();
    }
    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> action;
};

class ObjectListener : public engine::Behaviour, public IEventListener<int> {
public:
    int received = 0;
    void OnEvent(int) override { ++received; }
};

TEST_F(ContainersTest, ListenersJoinAndLeaveBetweenEvents) {
    std::vector<std::string> journal;
    EventHelper<int> helper;
    Listener a("a", journal), b("b", journal), c("c", journal), late("late", journal), never("never", journal);
    helper.AddListener(&a);
    // A second add of the same listener has no effect: the journal holds a single a1.
    helper.AddListener(&a);
    helper.AddListener(&b);
    helper.AddListener(&c);
    helper.AddListener(&never);
    helper.RemoveListener(&never);
    // Joining during event 1 comes too late for it; the first entry of this listener is late2.
    a.action = [&] { helper.AddListener(&late); };
    b.action = [&] {
        helper.RemoveListener(&c);  // later in the list: still gets this event
        helper.RemoveListener(&a);  // earlier: already had it
    };
    helper.TriggerEvent(1);
    a.action = nullptr;
    b.action = nullptr;
    helper.TriggerEvent(2);
    EXPECT_THAT(journal, ElementsAre("a1", "b1", "c1", "b2", "late2"));
}

TEST_F(ContainersTest, AnEventRaisedInsideAnotherIsRefusedAndTheOuterOneGoesOn) {
    std::vector<std::string> journal;
    EventHelper<int> helper;
    Listener a("a", journal), b("b", journal);
    // The inner event reaches nobody, so no entry with 99 appears.
    a.action = [&] { helper.TriggerEvent(99); };
    b.action = [] { throw std::runtime_error("listener failed"); };
    Listener c("c", journal);
    helper.AddListener(&a);
    helper.AddListener(&b);
    helper.AddListener(&c);
    helper.TriggerEvent(1);
    EXPECT_THAT(journal, ElementsAre("a1", "b1", "c1"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "EventHelper: trying to trigger new event during another event is triggering."));
    EXPECT_TRUE(log().Contains("listener failed"));
    a.action = nullptr;
    helper.TriggerEvent(2);  // a failing listener does not block the helper
    // b throws again on event 2, yet all three listeners add an entry: 3 + 3 = 6.
    EXPECT_EQ(journal.size(), 6u);

    auto* listener = engine::GameObject::Create("Scene")->AddComponent<ObjectListener>();
    helper.AddListener(listener);
    helper.TriggerEvent(3);
    EXPECT_EQ(listener->received, 1);
    engine::DestroyImmediate(listener->gameObject());
    helper.TriggerEvent(4);  // a destroyed listener is skipped and dropped
    EXPECT_EQ(helper.ListenerCount(), 3);
}

}  // namespace
