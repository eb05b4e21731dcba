// Changing the object tree from inside lifecycle callbacks, while the engine walks the tree.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// The two axes of the case table below: five callbacks times six changes make its thirty rows.
enum class Callback { Awake, OnEnable, Start, OnDisable, OnDestroy };
enum class Change { CreateChild, Destroy, DestroyImmediate, SetParent, SetActive, AddComponent };

const char* ToString(Callback c) {
    switch (c) {
        case Callback::Awake: return "Awake";
        case Callback::OnEnable: return "OnEnable";
        case Callback::Start: return "Start";
        case Callback::OnDisable: return "OnDisable";
        case Callback::OnDestroy: return "OnDestroy";
    }
    // Reached only by a value outside the enum. With no default label, a compiler can still warn
    // when a new enumerator is left out of the switch.
    return "";
}
const char* ToString(Change c) {
    switch (c) {
        case Change::CreateChild: return "CreateChild";
        case Change::Destroy: return "Destroy";
        case Change::DestroyImmediate: return "DestroyImmediate";
        case Change::SetParent: return "SetParent";
        case Change::SetActive: return "SetActive";
        case Change::AddComponent: return "AddComponent";
    }
    return "";
}

// Runs `change` once, from the callback it is told.
class Meddler : public engine::Behaviour {
public:
    Callback when = Callback::Awake;
    // Set after AddComponent returns, so on an active object Awake and OnEnable have already run
    // by then. It is empty once it has been used.
    std::function<void()> change;

protected:
    void Awake() override { Run(Callback::Awake); }
    void OnEnable() override { Run(Callback::OnEnable); }
    void Start() override { Run(Callback::Start); }
    void OnDisable() override { Run(Callback::OnDisable); }
    void OnDestroy() override { Run(Callback::OnDestroy); }

private:
    void Run(Callback callback) {
        if (callback != when || !change) return;
        // Taken out of the member before the call, because the change may bring the same callback
        // round again or destroy this component. The local copy keeps the callable alive while it
        // runs, and the explicit nullptr is needed because a moved-from function may still hold
        // something.
        auto once = std::move(change);
        change = nullptr;
        once();
    }
};

class TreeChangeTest : public engine::testing::EngineTest {
protected:
    // Every object reachable from the roots is consistent with its parent, every behaviour's
    // enabled state with its object, and no live object is out of reach of the roots.
    void ExpectConsistentWorld() {
        int reachable = 0;
        // A std::function, so that the lambda can call itself by name for the children.
        std::function<void(GameObject*, GameObject*)> visit = [&](GameObject* go, GameObject* parent) {
            ++reachable;
            EXPECT_EQ(go->transform()->parent(), parent ? parent->transform() : nullptr) << go->name();
            // Worked out from the object's own flag and its parent's state. Parents are visited
            // before their children, so the parent's state has been checked by the time it is used
            // here.
            const bool active = go->activeSelf() && (!parent || parent->activeInHierarchy());
            EXPECT_EQ(go->activeInHierarchy(), active) << go->name();
            for (auto* behaviour : go->GetComponents<engine::Behaviour>()) {
                // A component already marked for destruction may still be listed, and its enabled
                // state is no longer held to the rule.
                if (behaviour->IsDestroyRequested()) continue;
                EXPECT_EQ(behaviour->isActiveAndEnabled(), behaviour->enabled() && active) << go->name();
            }
            for (int i = 0; i < go->transform()->childCount(); ++i) visit(go->transform()->GetChild(i)->gameObject(), go);
        };
        for (auto* root : roots()) visit(root, nullptr);
        // The walk finds what hangs from a root, while the runtime counts what exists. A
        // difference means an object that lost its place in the tree without being destroyed, or
        // one that is listed twice.
        EXPECT_EQ(reachable, runtime().gameObjectCount()) << "an object fell out of the tree";
    }

    std::vector<GameObject*> roots() {
        std::vector<GameObject*> all;
        // The argument true takes in inactive objects as well. Without them an inactive root and
        // its whole subtree would be missing from the count.
        for (auto* t : GameObject::FindObjectsOfType<engine::Transform>(true))
            if (!t->parent()) all.push_back(t->gameObject());
        return all;
    }

    // Gathers the messages of everything above plain log level, in order, so that a case can
    // demand exactly one complaint or none.
    std::vector<std::string> Complaints() {
        std::vector<std::string> lines;
        for (const auto& line : log().Lines())
            if (line.type != engine::LogType::Log) lines.push_back(line.message);
        return lines;
    }
};

// P (active root) holds A (with the meddler) and B (with a recorder); Other is another root.
// The meddler changes the tree around A from one callback, reached through a walk of P.
TEST_F(TreeChangeTest, EveryChangeFromEveryCallbackLeavesAConsistentTree) {
    struct Case {
        Callback when;
        Change change;
        const char* complaint;  // the one error or warning expected, or nullptr
    };
    // DestroyImmediate is put off with this message from Awake, OnEnable, OnDisable and OnDestroy,
    // where the engine is in the middle of a walk. From Start it draws no complaint, so that row
    // holds nullptr.
    const char* deferred = "waits for the end of the frame";
    const Case cases[] = {
        {Callback::Awake, Change::CreateChild, nullptr},
        {Callback::Awake, Change::Destroy, nullptr},
        {Callback::Awake, Change::DestroyImmediate, deferred},
        {Callback::Awake, Change::SetParent, nullptr},
        {Callback::Awake, Change::SetActive, nullptr},
        {Callback::Awake, Change::AddComponent, nullptr},
        {Callback::OnEnable, Change::CreateChild, nullptr},
        {Callback::OnEnable, Change::Destroy, nullptr},
        {Callback::OnEnable, Change::DestroyImmediate, deferred},
        {Callback::OnEnable, Change::SetParent, nullptr},
        {Callback::OnEnable, Change::SetActive, nullptr},
        {Callback::OnEnable, Change::AddComponent, nullptr},
        {Callback::Start, Change::CreateChild, nullptr},
        {Callback::Start, Change::Destroy, nullptr},
        {Callback::Start, Change::DestroyImmediate, nullptr},
        {Callback::Start, Change::SetParent, nullptr},
        {Callback::Start, Change::SetActive, nullptr},
        {Callback::Start, Change::AddComponent, nullptr},
        {Callback::OnDisable, Change::CreateChild, nullptr},
        {Callback::OnDisable, Change::Destroy, nullptr},
        {Callback::OnDisable, Change::DestroyImmediate, deferred},
        {Callback::OnDisable, Change::SetParent, "while it is being deactivated"},
        {Callback::OnDisable, Change::SetActive, "can't be activated while it is being deactivated"},
        {Callback::OnDisable, Change::AddComponent, nullptr},
        {Callback::OnDestroy, Change::CreateChild, "it was made a root object instead"},
        {Callback::OnDestroy, Change::Destroy, nullptr},
        {Callback::OnDestroy, Change::DestroyImmediate, deferred},
        {Callback::OnDestroy, Change::SetParent, "while it is being destroyed"},
        {Callback::OnDestroy, Change::SetActive, "can't be activated while it is being destroyed"},
        {Callback::OnDestroy, Change::AddComponent, "while it is being destroyed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.when)) + " " + ToString(c.change));
        // A new world for each case, so that objects and messages left by one cannot decide the
        // next.
        Restart();
        log().Clear();
        auto* p = GameObject::Create("P");
        auto* a = GameObject::Create("A", p->transform());
        auto* b = GameObject::Create("B", p->transform());
        auto* other = GameObject::Create("Other");
        b->AddComponent<Recorder>(nullptr, "b");
        // With P inactive, Awake and OnEnable wait until P is activated below. Otherwise they
        // would run inside AddComponent, before the meddler has been told when and what to change,
        // and outside a walk of P.
        if (c.when == Callback::Awake || c.when == Callback::OnEnable) p->SetActive(false);
        auto* meddler = a->AddComponent<Meddler>();
        meddler->when = c.when;
        // Captured by copy, since the change runs later from inside the engine. The raw pointers
        // are good at that moment because the callback runs while A still exists.
        meddler->change = [c, p, a, other] {
            switch (c.change) {
                case Change::CreateChild: GameObject::Create("New", a->transform()); break;
                case Change::Destroy: engine::Destroy(a); break;
                case Change::DestroyImmediate: engine::DestroyImmediate(a); break;
                case Change::SetParent: a->transform()->SetParent(other->transform()); break;
                // Undoes what the walk is doing to P: deactivating an activating P, activating
                // a deactivating one, or an object being destroyed.
                case Change::SetActive:
                    // P is still marked active while it is being destroyed, so the toggle on the
                    // next line would merely switch it off. Switching it off first turns that
                    // toggle into the activation that has to be refused.
                    if (c.when == Callback::OnDestroy) p->SetActive(false);
                    // The flag already holds the new value during a walk. While P activates it
                    // reads true, so this deactivates P; while P deactivates it reads false, so
                    // this tries to activate it.
                    p->SetActive(!p->activeSelf());
                    break;
                case Change::AddComponent: a->AddComponent<Recorder>(nullptr, "added"); break;
            }
        };
        // Tells afterwards whether A is still alive, which the raw pointer cannot once the object
        // has been destroyed.
        engine::Ref<GameObject> aRef(a);
        // Starts the callback from P and not from A, so that the change happens while the engine
        // is going through P's subtree. Start needs a frame to arrive, and Destroy takes effect in
        // the frames that follow.
        switch (c.when) {
            case Callback::Awake:
            case Callback::OnEnable: p->SetActive(true); break;
            case Callback::Start: Step(); break;
            case Callback::OnDisable: p->SetActive(false); break;
            case Callback::OnDestroy: engine::Destroy(p); break;
        }
        // Destruction that was put off happens at the end of a frame. A second frame lets whatever
        // the change made or moved go through an ordinary update before the tree is checked.
        Step();
        Step();
        ExpectConsistentWorld();
        if (c.complaint) {
            // ElementsAre with one matcher also fails on a second message, so a change may not
            // complain twice or set off a further error.
            EXPECT_THAT(Complaints(), ElementsAre(::testing::HasSubstr(c.complaint)));
        } else {
            EXPECT_THAT(Complaints(), ::testing::IsEmpty());
        }
        // With OnDestroy, A goes whatever the change was, because it belongs to P's subtree and
        // its attempt to move to another parent is refused.
        if (c.change == Change::Destroy || c.change == Change::DestroyImmediate || c.when == Callback::OnDestroy) {
            EXPECT_FALSE(aRef) << "destroyed by the end of the frame";
        }
        // The new object could not join a parent that was being destroyed, so it became a root and
        // outlived A.
        if (c.when == Callback::OnDestroy && c.change == Change::CreateChild) {
            auto* made = GameObject::Find("New");
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->transform()->parent(), nullptr);
            engine::DestroyImmediate(made);  // its old parent is long gone: nothing to reach
        }
        // roots() returns a list of its own, so destroying objects does not disturb the loop.
        // Children go with their root, and a count above zero afterwards would be an object the
        // tree no longer knows of.
        for (auto* root : roots()) engine::DestroyImmediate(root);
        EXPECT_EQ(runtime().gameObjectCount(), 0);
    }
}

// P's children are A and B. When A leaves during its own OnDisable, B slides from place 1 to place
// 0, and a walk that simply went on to place 1 would pass B by.
TEST_F(TreeChangeTest, ASiblingThatLeavesInOnDisableDoesNotMakeTheNextOneSkipDeactivation) {
    std::vector<std::string> journal;
    auto* p = GameObject::Create("P");
    auto* shelf = GameObject::Create("Shelf");
    // The new parent must be inactive: moving A under an active one in the middle of its
    // deactivation is refused, as the table above shows.
    shelf->SetActive(false);
    auto* a = GameObject::Create("A", p->transform());
    auto* b = GameObject::Create("B", p->transform());
    auto* meddler = a->AddComponent<Meddler>();
    auto* recorder = b->AddComponent<Recorder>(&journal, "b");
    meddler->when = Callback::OnDisable;
    meddler->change = [a, shelf] { a->transform()->SetParent(shelf->transform()); };  // to an inactive parent: allowed
    // Lets the start-up callbacks pass first, and the journal is then cleared, so that what
    // follows is the deactivation alone.
    Step();
    journal.clear();

    p->SetActive(false);
    Step();
    EXPECT_EQ(a->transform()->parent(), shelf->transform());
    EXPECT_FALSE(recorder->isActiveAndEnabled());
    EXPECT_THAT(journal, ElementsAre("b.OnDisable")) << "B neither skipped nor updated under an inactive parent";
}

// A scene unload walks its roots; one root's OnDestroy must not free a root still to come.
TEST_F(TreeChangeTest, DestroyImmediateFromOnDestroyDuringASceneUnloadWaitsForTheFrameEnd) {
    engine::SceneManager::Register("Next", [](engine::Scene) {});
    // First is created before Second and so comes earlier among the scene's roots. Its OnDestroy
    // runs while Second is still waiting for its turn in the unload.
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    engine::Ref<GameObject> secondRef(second);
    auto* meddler = first->AddComponent<Meddler>();
    meddler->when = Callback::OnDestroy;
    meddler->change = [second] { engine::DestroyImmediate(second); };
    // A single load, so the scene that holds both roots is unloaded. Next has an empty builder,
    // which is why no objects may remain at the end.
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "waits for the end of the frame"));
    EXPECT_EQ(runtime().gameObjectCount(), 0);
}

}  // namespace
