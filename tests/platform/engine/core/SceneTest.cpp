/*
 * Drives scene loads, unloads and start-up hooks through SceneManager and reads the outcome from a
 * journal of strings. The fixture registers three scenes whose builders append to that journal, as
 * do the loaded and unloaded events, so its order is the order in which the engine did the work.
 * Loads asked for with LoadScene or LoadSceneAsync finish during Step, so a test requests, steps
 * and then looks, while LoadSceneNow finishes inside the call. Later tests compare the runtime's
 * record and object counts to show that repeated loads reuse what earlier ones left.
 */
#include "engine/core/SceneManager.h"

#include <gmock/gmock.h>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using ::testing::ElementsAre;

namespace {

class SceneTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (std::string name : {"Menu", "Game", "Overlay"}) {
            // The builder runs later, when its scene loads, so it copies the loop's name; a
            // reference would dangle by then. The scene's one root is named after it, such as
            // "MenuRoot", and finding that root tells a test whether the scene is there.
            SceneManager::Register(name, [this, name](engine::Scene) {
                journal.push_back("build " + name);
                GameObject::Create(name + "Root")->AddComponent<Recorder>(nullptr, name);
            });
        }
        SceneManager::sceneLoaded().Add([this](engine::Scene s, LoadSceneMode mode) {
            journal.push_back("loaded " + s.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Add([this](engine::Scene s) { journal.push_back("unloaded " + s.name()); });
    }
    std::vector<std::string> journal;
};

TEST_F(SceneTest, SingleLoadReplacesScenesAndKeepsObjectsMarkedToSurvive) {
    // Both objects start in the untitled scene. The single load takes that scene away together
    // with Loose, whose Ref then tests false, while Kept has to come through two loads as the same
    // pointer.
    auto* kept = GameObject::Create("Kept");
    engine::DontDestroyOnLoad(kept);
    engine::Ref<GameObject> loose(GameObject::Create("Loose"));

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled") << "a load completes between frames";
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_FALSE(loose);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    SceneManager::LoadScene("Game");
    Step();
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    // The survivor belongs to a scene of its own that sceneCount leaves out: with Game loaded and
    // Kept alive, the count is still 1.
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // A single load unloads the old scene before it runs the new builder, and raises the loaded
    // event after the builder, so a handler can already find the scene's objects.
    EXPECT_THAT(journal, ElementsAre("unloaded Untitled", "build Menu", "loaded Menu single", "unloaded Menu",
                                     "build Game", "loaded Game single"));
}

// A load at once completes within the call, in the order a frame's load would; inside Awake it
// is refused with the way out, and the world is left as it was.
TEST_F(SceneTest, ALoadAtOnceCompletesWithinTheCallAndIsRefusedInsideAwake) {
    const engine::Scene menu = SceneManager::LoadSceneNow("Menu", {}, LoadSceneMode::Single);
    ASSERT_TRUE(menu.IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), menu) << "no frame needed";
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_THAT(journal, ElementsAre("unloaded Untitled", "build Menu", "loaded Menu single"));

    // The object is active when the component is added, so Awake runs inside AddComponent and the
    // refusal is in the log by the next statement. The count of 1 afterwards is Menu alone.
    class LoadsInAwake : public engine::Behaviour {
    protected:
        void Awake() override { SceneManager::LoadSceneNow("Game", {}, LoadSceneMode::Additive); }
    };
    GameObject::Create("Eager")->AddComponent<LoadsInAwake>();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "use LoadSceneAsync there"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Nowhere", {}, LoadSceneMode::Additive).IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadsAndUnloads) {
    SceneManager::LoadScene("Game");
    // Both requests wait in one queue and finish in the same frame, in order: Game replaces the
    // untitled scene, then Overlay joins it. An additive load does not take over as the active
    // scene, so Game stays active.
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene().name(), "Overlay");

    // Game is the active scene, so its unload must pass that role to the scene that remains.
    // Overlay is then the last one, and unloading it is refused with an invalid operation and an
    // error.
    auto op = SceneManager::UnloadSceneAsync("Game");
    ASSERT_TRUE(op.IsValid());
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Overlay");
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Overlay").IsValid()) << "the last scene stays";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "last loaded scene"));
}

TEST_F(SceneTest, AsyncLoadHonoursSceneActivation) {
    auto op = SceneManager::LoadSceneAsync("Game");
    // A held load stops at 0.9 however many frames pass, and it blocks the queue: Overlay, asked
    // for later, cannot overtake it. Once released, one frame finishes both.
    op.SetAllowSceneActivation(false);
    auto later = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    Step();
    Step();
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_FALSE(later.isDone()) << "later operations wait behind a held load";

    op.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(later.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_FALSE(op.IsValid());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Nowhere"));
}

TEST_F(SceneTest, ABuildIndexNamesTheSceneAtThatPlaceOfTheBuildOrder) {
    // A scene's index is its place in this list, so Menu is 0 and Game is 1. Being registered is
    // not enough to have an index, hence -1 for Overlay.
    ASSERT_TRUE(SceneManager::SetBuildOrder({"Menu", "Game"}));
    EXPECT_EQ(SceneManager::BuildIndexOf("Game"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("Overlay"), -1) << "registered, but not in the build";
    SceneManager::LoadSceneAsync(1);
    Step();
    EXPECT_THAT(journal, ::testing::IsSupersetOf({"build Game", "loaded Game single"}));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);

    // The two nearest indices outside a build order of two scenes: one below the first and one
    // past the last.
    for (const int outside : {-1, 2}) {
        EXPECT_FALSE(SceneManager::LoadSceneAsync(outside).IsValid());
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Scene with build index " + std::to_string(outside) + " couldn't be loaded"));
    }
    // A duplicate would give Menu two indices, so the whole list is refused and index 1 still
    // means Game.
    EXPECT_FALSE(SceneManager::SetBuildOrder({"Menu", "Overlay", "Menu"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "names the scene 'Menu' twice"));
    EXPECT_EQ(SceneManager::SceneNameAtBuildIndex(1), "Game") << "a refused order leaves the old one";
}

TEST_F(SceneTest, StartUpHooksRunOnceInRegistrationOrder) {
    using engine::RuntimeInitializeLoadType;
    // The hooks are registered as after, before, after, to show that the load type decides first
    // and registration order only settles ties within a type. "after-1" also reads the active
    // scene, which must already be Menu by then.
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "first", [this] {
        journal.push_back("after-1 active=" + SceneManager::GetActiveScene().name());
    });
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::BeforeSceneLoad, "load", [this] {
        journal.push_back("before");
    });
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "second",
                                         [this] { journal.push_back("after-2"); });
    SceneManager::LoadScene("Menu");
    Step();
    // The second load adds its own events to the journal but no hook entries, which shows that the
    // hooks belong to the first load.
    SceneManager::LoadScene("Game");
    Step();
    EXPECT_THAT(journal, ElementsAre("before", "unloaded Untitled", "build Menu", "loaded Menu single",
                                     "after-1 active=Menu", "after-2", "unloaded Menu", "build Game",
                                     "loaded Game single"));
}

}  // namespace

namespace {

TEST_F(SceneTest, AHundredLoadsLeaveNoGrowth) {
    SceneManager::LoadScene("Menu");
    Step();
    // The baseline is taken with Menu loaded, and the loop ends on Menu too: its last i is 99,
    // which is odd. The object counts therefore compare the same scene.
    const int records = runtime().sceneRecordCount();
    const int objects = runtime().gameObjectCount();
    for (int i = 0; i < 100; ++i) {
        SceneManager::LoadScene(i % 2 ? "Menu" : "Game");
        // Two scenes are loaded at once here, the most the loop reaches, which is why one extra
        // record is allowed in total and not one per round.
        SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
        Step();
        SceneManager::UnloadSceneAsync("Overlay");
        Step();
    }
    EXPECT_EQ(runtime().sceneRecordCount(), records + 1) << "one more for the additive scene, reused each time";
    EXPECT_EQ(runtime().gameObjectCount(), objects);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AHandleKeptPastItsUnloadIsStaleEvenOnceItsRecordIsReused) {
    const engine::Scene untitled = SceneManager::GetActiveScene();
    SceneManager::LoadScene("Menu");
    Step();
    const engine::Scene menu = SceneManager::GetActiveScene();
    // One record has now served two scenes, so a handle cannot be judged by its record alone. The
    // old handle must compare unequal and give empty answers, without reaching through to Menu's
    // name or roots.
    EXPECT_EQ(runtime().sceneRecordCount(), 1) << "Menu took Untitled's record";
    EXPECT_NE(menu, untitled);
    EXPECT_FALSE(untitled.IsValid());
    EXPECT_FALSE(untitled.isLoaded());
    EXPECT_EQ(untitled.name(), "");
    EXPECT_EQ(untitled.rootCount(), 0);
    EXPECT_TRUE(untitled.GetRootGameObjects().empty());
    EXPECT_FALSE(SceneManager::SetActiveScene(untitled));
    EXPECT_FALSE(SceneManager::UnloadSceneAsync(untitled).IsValid());
    EXPECT_TRUE(menu.IsValid());
    EXPECT_EQ(menu.name(), "Menu");
}

// Makes a root object from OnDestroy, as many as it is told to, each doing the same.
class Spawner : public engine::Behaviour {
public:
    explicit Spawner(int more) : more(more) {}
    // How many objects are still to come in the chain. With 2, Root makes an object holding 1,
    // that one makes an object holding 0, and the last makes nothing.
    int more;

protected:
    void OnDestroy() override {
        if (more > 0) GameObject::Create("Spawned")->AddComponent<Spawner>(more - 1);
    }
};

TEST_F(SceneTest, RootsMadeWhileTheirSceneUnloadsGoWithIt) {
    // A chain of 2 ends by itself during the unload. A chain of 1000 goes on for longer than the
    // unload is willing to follow, which takes the error path.
    for (const int spawns : {2, 1000}) {
        SCOPED_TRACE(spawns);
        Restart();
        // Registered after Restart so that this Menu, with its Spawner, is the one that loads.
        SceneManager::Register("Menu", [spawns](engine::Scene) { GameObject::Create("Root")->AddComponent<Spawner>(spawns); });
        SceneManager::Register("Game", [](engine::Scene) {});
        SceneManager::LoadScene("Menu");
        Step();
        // Cleared here so that the messages checked below come from Menu's unload and not from its
        // load.
        log().Clear();
        SceneManager::LoadScene("Game");
        Step();
        EXPECT_EQ(GameObject::Find("Spawned"), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "while it unloaded"));
        // Only the short chain has to end with no objects at all. For the long one the test asks
        // for the error and that no "Spawned" object can be found.
        if (spawns == 2) {
            EXPECT_EQ(runtime().gameObjectCount(), 0);
        } else {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, "kept making GameObjects while it unloaded"));
        }
    }
}

}  // namespace
