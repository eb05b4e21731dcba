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
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_THAT(journal, ElementsAre("unloaded Untitled", "build Menu", "loaded Menu single", "unloaded Menu",
                                     "build Game", "loaded Game single"));
}

TEST_F(SceneTest, AdditiveLoadsAndUnloads) {
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene().name(), "Overlay");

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

TEST_F(SceneTest, StartUpHooksRunOnceInRegistrationOrder) {
    using engine::RuntimeInitializeLoadType;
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
    SceneManager::LoadScene("Game");
    Step();
    EXPECT_THAT(journal, ElementsAre("before", "unloaded Untitled", "build Menu", "loaded Menu single",
                                     "after-1 active=Menu", "after-2", "unloaded Menu", "build Game",
                                     "loaded Game single"));
}

}  // namespace
