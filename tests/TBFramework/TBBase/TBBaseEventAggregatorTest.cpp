/*
 * Checks the event bus, where the type of an event selects the one shared object that holds its
 * subscriptions. Handlers run from the last subscribed to the first, and most tests record the
 * calls in a journal to compare the order. Subscriptions may change while Publish is running:
 * removals take effect at once, while additions wait for the next pass. An exception from a
 * handler passes through to the publisher. The closing test covers the order of destruction when
 * the process exits.
 */
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"

#include <gmock/gmock.h>

#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/testing/EngineTest.h"

using namespace TB::Base::EventAggregator;
using ::testing::ElementsAre;

namespace {

// Each payload count has its own event type, because the rule for repeated subscriptions differs
// between them.
class NoPayload : public TBBaseEventBase<> {};
class OnePayload : public TBBaseEventBase<std::string> {};
class TwoPayloads : public TBBaseEventBase<std::string, int> {};
class FourPayloads : public TBBaseEventBase<int, int, int, int> {};

// Writes its name and payload to a shared journal, so one list shows both who was called and in
// what order.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void On() { journal->push_back(name); }
    void OnText(const std::string& text) { journal->push_back(name + ":" + text); }
    void OnTwo(const std::string& text, int n) { journal->push_back(name + ":" + text + std::to_string(n)); }
    void OnFour(int a, int b, int c, int d) { journal->push_back(name + std::to_string(a + b + c + d)); }
};

class SubscriberObject : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void On() { journal->push_back("object"); }
};

class TBBaseEventAggregatorTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> journal;
    // The listeners keep the journal's address, and the journal is declared first so that it
    // outlives them.
    Listener a{&journal, "A"}, b{&journal, "B"}, c{&journal, "C"};
};

TEST_F(TBBaseEventAggregatorTest, PublishCallsTheLastSubscribedFirst) {
    auto& event = TBBaseEventAggregator::GetEvent<NoPayload>();
    event.Subscribe(engine::Bind(&a, &Listener::On));
    event.Subscribe(engine::Bind(&b, &Listener::On));
    TBBaseEventAggregator::GetEvent<NoPayload>().Publish();
    EXPECT_THAT(journal, ElementsAre("B", "A"));
    // Asking for the same type again returns the same object, so subscriber and publisher need
    // share nothing but the type.
    EXPECT_EQ(&event, &TBBaseEventAggregator::GetEvent<NoPayload>());
}

TEST_F(TBBaseEventAggregatorTest, SubscribeRulesDependOnThePayloadCount) {
    auto& one = TBBaseEventAggregator::GetEvent<OnePayload>();
    one.Subscribe(engine::Bind(&a, &Listener::OnText));
    one.Subscribe(engine::Bind(&b, &Listener::OnText));
    one.Subscribe(engine::Bind(&a, &Listener::OnText));  // moves A to the end: called first
    one.Publish("x");
    EXPECT_THAT(journal, ElementsAre("A:x", "B:x"));
    journal.clear();

    auto& two = TBBaseEventAggregator::GetEvent<TwoPayloads>();
    two.Subscribe(engine::Bind(&a, &Listener::OnTwo));
    // With two payloads a repeated subscription is kept as a second entry, unlike the
    // single-payload case above, so one Publish calls the handler twice.
    two.Subscribe(engine::Bind(&a, &Listener::OnTwo));
    two.Publish("y", 1);
    EXPECT_THAT(journal, ElementsAre("A:y1", "A:y1"));
    journal.clear();
    // A newly made Bind equals the stored one when object and method are the same, so callers
    // don't have to keep the original.
    two.Unsubscribe(engine::Bind(&a, &Listener::OnTwo));
    two.Publish("y", 2);
    EXPECT_THAT(journal, ElementsAre("A:y2")) << "one Unsubscribe removes one registration";

    auto& four = TBBaseEventAggregator::GetEvent<FourPayloads>();
    four.Subscribe(engine::Bind(&c, &Listener::OnFour));
    four.Unsubscribe(engine::Bind(&b, &Listener::OnFour));  // never subscribed: nothing changes
    journal.clear();
    four.Publish(1, 2, 3, 4);
    EXPECT_THAT(journal, ElementsAre("C10"));
}

TEST_F(TBBaseEventAggregatorTest, ChangesDuringAPassFollowTheRules) {
    auto& event = TBBaseEventAggregator::GetEvent<NoPayload>();
    Listener late{&journal, "late"};
    // The handler must pass its own action to Unsubscribe, so the action lives in a holder the
    // lambda can reach and is filled in afterwards.
    auto selfRemoving = std::make_shared<NoPayload::EventAction>();
    event.Subscribe(engine::Bind(&a, &Listener::On));
    event.Subscribe(engine::Bind(&b, &Listener::On));
    *selfRemoving = NoPayload::EventAction([&] {
        journal.push_back("self");
        event.Unsubscribe(*selfRemoving);
        event.Unsubscribe(engine::Bind(&b, &Listener::On));  // before its turn: not called
        event.Subscribe(engine::Bind(&late, &Listener::On));  // first called in the next pass
    });
    // Subscribed last, so it runs first, while B and A still wait for their turn.
    event.Subscribe(*selfRemoving);
    event.Publish();
    // B is gone before its turn and "late" is held back, which leaves A. The stored order is then
    // A, late, so the next pass calls late before A.
    EXPECT_THAT(journal, ElementsAre("self", "A"));
    journal.clear();
    event.Publish();
    EXPECT_THAT(journal, ElementsAre("late", "A"));
}

TEST_F(TBBaseEventAggregatorTest, ClearDuringAPassEndsItAndLeavesNothingBehind) {
    auto& event = TBBaseEventAggregator::GetEvent<OnePayload>();
    Listener late{&journal, "late"};
    event.Subscribe(engine::Bind(&a, &Listener::OnText));
    // Runs before A because it was subscribed later, so clearing the event here keeps A from being
    // called.
    event.Subscribe(OnePayload::EventAction([&](const std::string&) {
        journal.push_back("clearer");
        event.Clear();
        event.Subscribe(engine::Bind(&late, &Listener::OnText));
    }));
    event.Publish("x");
    EXPECT_THAT(journal, ElementsAre("clearer"));
    // The cleared entries go when the pass ends; the one subscribed during it stays.
    EXPECT_EQ(event.StoredSubscriptions(), 1u);
    journal.clear();
    event.Publish("y");
    EXPECT_THAT(journal, ElementsAre("late:y"));
}

TEST_F(TBBaseEventAggregatorTest, AFailingHandlerEndsThePassAndReachesThePublisher) {
    auto& event = TBBaseEventAggregator::GetEvent<NoPayload>();
    event.Subscribe(engine::Bind(&a, &Listener::On));
    // Kept in a variable because Unsubscribe below needs the same action; a second lambda with the
    // same text would be a different one.
    const NoPayload::EventAction failing([] { throw std::runtime_error("handler failed"); });
    event.Subscribe(failing);
    EXPECT_THROW(event.Publish(), std::runtime_error);
    // The failing handler came first, so the exception left Publish before A had its turn.
    EXPECT_TRUE(journal.empty());
    event.Unsubscribe(failing);
    event.Publish();  // the bus still works after a failed pass
    EXPECT_THAT(journal, ElementsAre("A"));
}

TEST_F(TBBaseEventAggregatorTest, HandlersOfDestroyedObjectsAreNeverCalled) {
    auto* subscriber = engine::GameObject::Create("S")->AddComponent<SubscriberObject>();
    subscriber->journal = &journal;
    auto& event = TBBaseEventAggregator::GetEvent<NoPayload>();
    event.Subscribe(engine::Bind(subscriber, &SubscriberObject::On));
    // The subscription is not removed by hand; a handler bound to an engine object is skipped once
    // that object is destroyed.
    engine::DestroyImmediate(subscriber->gameObject());
    event.Publish();
    EXPECT_TRUE(journal.empty());
}

TEST_F(TBBaseEventAggregatorTest, FrameworkEventsCarryTheirPayloads) {
    std::string key;
    bool onScreen = false;
    // Goes through a real framework event to show that both arguments, the key and the flag, reach
    // the handler in order.
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
        OnModuleOnScreenEvent::EventAction([&](const std::string& k, bool on) {
            key = k;
            onScreen = on;
        }));
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish("TBMyCenter", true);
    EXPECT_EQ(key, "TBMyCenter");
    EXPECT_TRUE(onScreen);
}

}  // namespace

namespace {

// A type of its own, so that its static is first created inside the child process, after the
// subscriber.
class ExitEvent : public TBBaseEventBase<> {};

// A singleton made before the event it listens to: at exit the process destroys the event's
// static first, then the singleton, which unsubscribes. A child process runs the sequence and
// exits, so a use of freed memory fails its exit status under the address sanitizer.
TEST(TBBaseEventAggregatorExitTest, ASubscriberMadeBeforeItsEventUnsubscribesFromItsDestructorAtExit) {
    struct Subscriber {
        void On() {}
        ~Subscriber() { TBBaseEventAggregator::GetEvent<ExitEvent>().Unsubscribe(engine::Bind(this, &Subscriber::On)); }
    };
    // Four empty handlers and the subscriber's own make five, which gives exit code 0; another
    // count gives 1. std::exit also runs the static destructors in reverse order of construction,
    // so the unsubscribing happens before the child's status is known.
    EXPECT_EXIT(
        {
            static Subscriber subscriber;
            auto& event = TBBaseEventAggregator::GetEvent<ExitEvent>();
            for (int i = 0; i < 4; ++i) event.Subscribe([] {});
            event.Subscribe(engine::Bind(&subscriber, &Subscriber::On));
            std::exit(event.SubscriberCount() == 5 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
