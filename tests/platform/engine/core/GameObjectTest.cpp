/*
 * Pins down the order in which game objects and their behaviours wake, start, update and die, and
 * how they are found and messaged. Recorder components write their callbacks to a journal shared
 * through the fixture, and Step runs one frame. A test clears the journal between phases, so each
 * expected list covers just the calls since the last clear. The closing part counts per-frame
 * calls instead, to check which types are put in which update list.
 */
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>

#include <array>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

class GameObjectTest : public engine::testing::EngineTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(GameObjectTest, LifecycleRunsInEngineOrder) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&journal, "a");
    // Both callbacks run inside AddComponent, before any frame; Start waits for the next Step.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();

    Step();
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    journal.clear();

    r->SetEnabled(false);
    Step();
    r->SetEnabled(true);
    Step();
    // The disabled frame adds nothing between OnDisable and OnEnable, and enabling again brings no
    // second Awake or Start.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
    journal.clear();

    engine::Destroy(go);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    Step();
    // Destroy was called before this frame, yet its Update and LateUpdate still run ahead of the
    // teardown.
    EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(GameObjectTest, InactiveObjectsAndDisabledBehavioursWaitForTheirTurn) {
    auto* go = GameObject::Create("A");
    // The object must be inactive before the component is added, or Awake and OnEnable would run
    // at once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&journal, "a");
    Step();
    EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive object";

    r->SetEnabled(false);
    go->SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake")) << "Awake runs on activation even when disabled";
    journal.clear();

    r->SetEnabled(true);
    Step();
    Step();
    // Two frames are stepped: Start appears once, the updates twice.
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* go = GameObject::Create("A");
    auto* a = go->AddComponent<Recorder>(&journal, "a");
    Step();
    journal.clear();
    // The hook runs again in the last Step, where a second "b" would spoil the expected list.
    bool added = false;
    a->onUpdate = [&] {
        if (added) return;
        added = true;
        go->AddComponent<Recorder>(&journal, "b");
    };
    Step();
    // The new component wakes in the middle of the update pass but gets neither Update nor
    // LateUpdate in this frame.
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

// A behaviour destroyed before its Start never starts, whether it is still queued or the frame is
// already starting the queue it waits in, and the others start in their order.
TEST_F(GameObjectTest, ABehaviourDestroyedBeforeItsStartNeverStarts) {
    std::array<GameObject*, 4> objects{};
    std::array<Recorder*, 4> recorders{};
    for (int i = 0; i < 4; ++i) {
        objects[i] = GameObject::Create("O" + std::to_string(i));
        // Labels run from a to d, matching O0 to O3, so objects[1] carries b and objects[3]
        // carries d.
        recorders[i] = objects[i]->AddComponent<Recorder>(&journal, std::string(1, static_cast<char>('a' + i)));
    }
    engine::DestroyImmediate(objects[1]);                              // still queued
    recorders[0]->onStart = [&] { engine::DestroyImmediate(objects[3]); };  // queued behind the one starting
    // Drops the wake calls of the four and the teardown of b, so the list below begins with the
    // frame itself.
    journal.clear();
    Step();
    // The teardown of d falls between a.Start and c.Start because DestroyImmediate acts inside a's
    // Start hook. Neither b nor d has a Start entry.
    EXPECT_THAT(journal, ElementsAre("a.Start", "d.OnDisable", "d.OnDestroy", "c.Start", "a.Update", "c.Update", "a.LateUpdate",
                                     "c.LateUpdate"));
    // One made again queues anew and starts at the next frame.
    journal.clear();
    GameObject::Create("E")->AddComponent<Recorder>(&journal, "e");
    Step();
    EXPECT_THAT(journal, ElementsAre("e.Awake", "e.OnEnable", "e.Start", "a.Update", "c.Update", "e.Update", "a.LateUpdate",
                                     "c.LateUpdate", "e.LateUpdate"));
}

// One waiting for its Start holds its place in the start queue where a started one holds its
// places in the update lists: disabling or destroying it there must leave the others' places be.
TEST_F(GameObjectTest, DisablingOrDestroyingABehaviourWaitingForItsStartLeavesTheOthersUpdating) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>(&journal, "a");
    GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
    Step();
    auto* c = GameObject::Create("C")->AddComponent<Recorder>(&journal, "c");  // first in the queue
    auto* d = GameObject::Create("D")->AddComponent<Recorder>(&journal, "d");  // second
    // In the start queue c is first and d second, just as a and b are in the update lists. Were
    // the two kinds of place mixed up, these calls would take a and b out of the updates.
    c->SetEnabled(false);
    engine::DestroyImmediate(d->gameObject());
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    journal.clear();
    c->SetEnabled(true);
    a->SetEnabled(false);
    Step();
    // It had never started, so enabling c queues it again: Start comes in this frame, and its
    // updates follow those of b.
    EXPECT_THAT(journal, ElementsAre("c.OnEnable", "a.OnDisable", "c.Start", "b.Update", "c.Update", "b.LateUpdate",
                                     "c.LateUpdate"));
}

TEST_F(GameObjectTest, DeactivatingAParentDisablesTheSubtreeAndKeepsChildrensOwnFlags) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    auto* grandchild = GameObject::Create("G", child->transform());
    parent->AddComponent<Recorder>(&journal, "p");
    grandchild->AddComponent<Recorder>(&journal, "g");
    journal.clear();

    parent->SetActive(false);
    // The object between them has no recorder, so the list shows the parent and then the
    // grandchild.
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "g.OnDisable"));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    journal.clear();

    // Switching off the child under an inactive parent calls nothing, but its own flag now stops
    // the parent's activation from reaching the grandchild.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("p.OnEnable"));
    EXPECT_FALSE(grandchild->activeInHierarchy());
}

TEST_F(GameObjectTest, DestroyIsDeferredAndWeakReferencesFollowIt) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    auto* rp = parent->AddComponent<Recorder>(&journal, "p");
    child->AddComponent<Recorder>(&journal, "c");
    // These follow the objects without keeping them alive: they turn false once the objects are
    // destroyed, where a raw pointer would dangle.
    engine::Ref<GameObject> parentRef(parent), childRef(child);
    engine::Ref<Recorder> recorderRef(rp);
    Step();
    journal.clear();

    // Destroyed in Update: still readable later in the frame, gone after it.
    bool readableInLate = false;
    rp->onUpdate = [&] { engine::Destroy(parent); };
    // Added after p, so its Update runs later in the same frame, when Destroy has already been
    // called. The null journal keeps it out of the expected order.
    auto* watcher = GameObject::Create("W")->AddComponent<Recorder>(nullptr, "w");
    watcher->onUpdate = [&] { readableInLate = static_cast<bool>(childRef); };
    Step();
    EXPECT_TRUE(readableInLate);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    // OnDisable runs through the whole tree, parent first, before the first OnDestroy.
    EXPECT_THAT(journal, ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                     "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
}

TEST_F(GameObjectTest, DelayedImmediateAndComponentDestruction) {
    auto* a = GameObject::Create("A");
    engine::Ref<GameObject> ref(a);
    // The delay is 0.5 s: the object is still there after 0.4 s and gone after 0.6 s in total.
    engine::Destroy(a, 0.5f);
    RunFor(0.4f);
    EXPECT_TRUE(ref);
    RunFor(0.2f);
    EXPECT_FALSE(ref);

    auto* b = GameObject::Create("B");
    auto* r = b->AddComponent<Recorder>(&journal, "b");
    journal.clear();
    engine::Ref<Recorder> rRef(r);
    // Given a component, Destroy removes that component and leaves its object in place. As the
    // recorder has not started yet, its first frame still runs in full before the teardown.
    engine::Destroy(r);
    Step();
    EXPECT_FALSE(rRef);
    EXPECT_EQ(b->GetComponent<Recorder>(), nullptr);
    EXPECT_THAT(journal, ElementsAre("b.Start", "b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"));

    engine::Ref<GameObject> bRef(b);
    engine::DestroyImmediate(b);
    // No Step is needed here, unlike after Destroy.
    EXPECT_FALSE(bRef);
    engine::Destroy(nullptr);  // ignored
}

TEST_F(GameObjectTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    auto* go = GameObject::Create("A");
    auto* a = go->AddComponent<Recorder>(&journal, "a");
    go->AddComponent<Recorder>(&journal, "b");
    Step();
    journal.clear();
    a->onUpdate = [] { throw std::runtime_error("update failed"); };
    Step();
    // The recorder notes a.Update before its hook throws, so the entry is there. The exception
    // stops neither b in the same pass nor a's own LateUpdate.
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "update failed"));
}

TEST_F(GameObjectTest, ComponentSearchesAreDepthFirstInSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A", root->transform());
    auto* a1 = GameObject::Create("A1", a->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* hidden = GameObject::Create("Hidden", b->transform());
    // The components are added in an order that matches neither the tree nor the expected lists,
    // so the results must come from walking the hierarchy.
    for (auto* go : {b, a1, root, hidden, a}) go->AddComponent<Recorder>(nullptr, go->name());
    hidden->SetActive(false);

    auto labels = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> names;
        for (auto* r : found) names.push_back(r->label);
        return names;
    };
    // Inactive objects are left out unless true is passed, as in the next check.
    EXPECT_THAT(labels(root->GetComponentsInChildren<Recorder>()), ElementsAre("Root", "A", "A1", "B"));
    EXPECT_THAT(labels(root->GetComponentsInChildren<Recorder>(true)), ElementsAre("Root", "A", "A1", "B", "Hidden"));
    // Both the downward and the upward search begin with the object itself, so b and A1 find their
    // own recorders.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>()->label, "B");
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "A1");
    EXPECT_EQ(a1->GetComponentInParent<engine::Transform>(), a1->transform());
    // Five recorders exist, and the one on the inactive object is not counted.
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 4u);
}

TEST_F(GameObjectTest, FindByNameAndPath) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* button = GameObject::Create("Button", panel->transform());
    auto* off = GameObject::Create("Off", panel->transform());
    off->SetActive(false);

    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Off"), nullptr) << "Find sees active objects only";
    // Without a leading slash a path may begin below a root: Panel is a child of Root.
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Root/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr) << "a leading slash anchors at a root";
    EXPECT_EQ(root->transform()->Find("Panel/Off"), off->transform()) << "Transform::Find sees inactive children";
    EXPECT_EQ(root->transform()->Find("Panel/Nope"), nullptr);
}

}  // namespace

namespace {

class Receiver : public engine::Behaviour {
public:
    std::vector<std::string> got;
    Receiver() {
        // The handler is tied to its name in the constructor, so it is in place before the
        // component is enabled or started.
        RegisterMessageHandler("OnAnswer", [this](const std::string& text) { got.push_back(text); });
    }
};

TEST_F(GameObjectTest, SendMessageReachesRegisteredHandlersByMethodName) {
    auto* go = GameObject::Create("Bridge");
    auto* a = go->AddComponent<Receiver>();
    auto* b = go->AddComponent<Receiver>();
    b->SetEnabled(false);
    // One call reaches both components, and true means that a receiver was found. With none, the
    // result is false and an error is logged.
    EXPECT_TRUE(go->SendMessage("OnAnswer", "42"));
    EXPECT_EQ(a->got, std::vector<std::string>{"42"});
    EXPECT_EQ(b->got, std::vector<std::string>{"42"}) << "disabled components still receive messages";
    EXPECT_FALSE(go->SendMessage("OnOther", "x"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SendMessage OnOther has no receiver!"));
}

}  // namespace

namespace {

// Per-frame methods defined at different places of a class tree.
class Counts : public engine::Behaviour {
public:
    // Nothing in this class raises the counters, so a count shows calls that reached an override
    // in a subclass.
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
};
class UpdatesOnly : public Counts {
protected:
    void Update() override { ++updates; }
};
class InheritsUpdate : public UpdatesOnly {};
class LateOnly : public Counts {
protected:
    void LateUpdate() override { ++lateUpdates; }
};
class FixedPrivately : public Counts {
    // The override is private here, and the type must still be recognised as defining FixedUpdate.
    void FixedUpdate() override { ++fixedUpdates; }
};
class SealedUpdate final : public Counts {
protected:
    void Update() override { ++updates; }
};

using engine::detail::BehaviourList;
// Turns a list into its bit in the mask: a list with value 1 gives 2, one with value 2 gives 4.
constexpr uint8_t Bit(BehaviourList list) { return static_cast<uint8_t>(1u << static_cast<int>(list)); }
static_assert(engine::detail::BehaviourListsOf<Counts>() == 0);
static_assert(engine::detail::BehaviourListsOf<UpdatesOnly>() == Bit(BehaviourList::Update));
static_assert(engine::detail::BehaviourListsOf<InheritsUpdate>() == Bit(BehaviourList::Update));
static_assert(engine::detail::BehaviourListsOf<LateOnly>() == Bit(BehaviourList::LateUpdate));
static_assert(engine::detail::BehaviourListsOf<FixedPrivately>() == Bit(BehaviourList::FixedUpdate));
// A final type is put in all lists, although it overrides Update alone. Calls from the other lists
// do not reach a counter, so its row below still reads 6, 0, 0.
static_assert(engine::detail::BehaviourListsOf<SealedUpdate>() == engine::detail::AllBehaviourLists);

TEST_F(GameObjectTest, EachPerFrameMethodReachesTheBehavioursWhoseTypeDefinesIt) {
    auto* go = GameObject::Create("A");
    // The order here must match the rows expected at the end.
    std::vector<Counts*> all = {go->AddComponent<UpdatesOnly>(), go->AddComponent<InheritsUpdate>(),
                                go->AddComponent<LateOnly>(), go->AddComponent<FixedPrivately>(),
                                go->AddComponent<SealedUpdate>()};
    Step(0.0f);           // Start, one Update and LateUpdate, no fixed step
    RunFor(0.1f, 50.0f);  // five frames of one fixed step each
    std::vector<std::array<int, 3>> counts;
    for (auto* c : all) counts.push_back({c->updates, c->lateUpdates, c->fixedUpdates});
    // Updates are 1 from the Step plus 0.1 s * 50 = 5 from RunFor, so 6. Fixed steps come from
    // RunFor alone, so 5.
    EXPECT_THAT(counts, ElementsAre(std::array{6, 0, 0}, std::array{6, 0, 0}, std::array{0, 6, 0},
                                    std::array{0, 0, 5}, std::array{6, 0, 0}));
}

}  // namespace
