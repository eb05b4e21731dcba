/*
 * Pins down when two delegates are equal and how an event uses that to remove handlers. Handlers
 * write to a journal owned by the fixture, so the order of calls can be compared as a list. The
 * later tests change an event while it runs and destroy the objects its handlers are tied to.
 */
#include "engine/core/Delegate.h"

#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::Bind;
using engine::Delegate;
using engine::Event;
using ::testing::ElementsAre;

namespace {

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void OnA(int v) { journal->push_back(name + ".A" + std::to_string(v)); }
    void OnB(int v) { journal->push_back(name + ".B" + std::to_string(v)); }
};

// Lets the same method be bound through a derived and a base pointer to one object.
struct DerivedListener : Listener {};

class Subscriber : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    void Handle(int v) { journal->push_back("subscriber" + std::to_string(v)); }
};

class DelegateTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(DelegateTest, EqualityRules) {
    Listener x{&journal, "x"}, y{&journal, "y"};
    DerivedListener d;
    // Equality of callables follows the copy, not the code: copy equals callable, while two
    // lambdas with the same body differ.
    auto callable = Delegate<void(int)>([](int) {});
    auto copy = callable;

    struct Case {
        const char* what;
        Delegate<void(int)> a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same object and method", Bind(&x, &Listener::OnA), Bind(&x, &Listener::OnA), true},
        {"other method", Bind(&x, &Listener::OnA), Bind(&x, &Listener::OnB), false},
        {"other object", Bind(&x, &Listener::OnA), Bind(&y, &Listener::OnA), false},
        {"through a derived pointer", Bind(&d, &Listener::OnA), Bind(static_cast<Listener*>(&d), &Listener::OnA), true},
        {"copies of one callable", callable, copy, true},
        {"two callables from equal code", Delegate<void(int)>([](int) {}), Delegate<void(int)>([](int) {}), false},
        {"bound versus callable", Bind(&x, &Listener::OnA), callable, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST_F(DelegateTest, EventRunsHandlersInOrderAndRemovesTheLastEqualOne) {
    Listener x{&journal, "x"};
    Event<int> event;
    event += Bind(&x, &Listener::OnA);
    event += Bind(&x, &Listener::OnB);
    event += Bind(&x, &Listener::OnA);
    // The handlers are A, B, A. Taking out the last A leaves A, B; taking out the first would
    // leave B, A.
    event -= Bind(&x, &Listener::OnA);
    event.Invoke(1);
    EXPECT_THAT(journal, ElementsAre("x.A1", "x.B1"));
    // One OnA is left at this point, so two removals in a row cannot both succeed.
    EXPECT_FALSE(event.Remove(Bind(&x, &Listener::OnA)) && event.Remove(Bind(&x, &Listener::OnA)));
}

TEST_F(DelegateTest, ChangesDuringInvokeCountFromTheNextInvoke) {
    Event<int> event;
    Listener x{&journal, "x"};
    // The handler must name itself to be removed, so the delegate lives in a slot that exists
    // before the lambda is made.
    auto self = std::make_shared<Delegate<void(int)>>();
    *self = Delegate<void(int)>([&](int v) {
        journal.push_back("once" + std::to_string(v));
        event -= *self;
        event += Bind(&x, &Listener::OnA);
    });
    event += *self;
    // The handler swaps itself for OnA during this call, yet OnA first runs with 2.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(journal, ElementsAre("once1", "x.A2"));
}

TEST_F(DelegateTest, HandlersOfDestroyedObjectsAreSkippedAndDropped) {
    auto* go = engine::GameObject::Create("S");
    auto* subscriber = go->AddComponent<Subscriber>();
    subscriber->journal = &journal;
    Event<int> event;
    event += Bind(subscriber, &Subscriber::Handle);
    // The lambda has no target of its own, so go is passed as the object it depends on.
    event += Delegate<void(int)>(go, [this](int v) { journal.push_back("tied" + std::to_string(v)); });
    event.Invoke(1);
    engine::Destroy(go);
    Step();
    event.Invoke(2);
    EXPECT_THAT(journal, ElementsAre("subscriber1", "tied1"));
    // Invoke skips dead handlers but leaves them in the count until RemoveDestroyedTargets is
    // called.
    EXPECT_EQ(event.Count(), 2);
    event.RemoveDestroyedTargets();
    EXPECT_EQ(event.Count(), 0);
}

}  // namespace
