/*
 * Runs the start scene in the engine's test runtime and checks how it hands over to the first real
 * scene. The base fixture registers three scenes and a build order; a test then loads the starter,
 * steps frames and judges the result by the log, the starter's state and the root objects it
 * finds. The derived fixture adds a loopback content server that offers one scene, to follow the
 * addressable route up to Idle. Scenes, runtime data and server have to be in place before the
 * starter scene is loaded.
 */
#include "TBFramework/starter/TBStarter.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

using TB::Starter2::TBStarter;

namespace {

class TBStarterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each scene builder leaves one named root object, so a test can tell which scenes are
        // loaded by looking up "NextRoot" or "BeforeRoot".
        engine::SceneManager::Register(TBStarter::SceneName, &TBStarter::BuildScene);
        engine::SceneManager::Register("Next", [](engine::Scene) { engine::GameObject::Create("NextRoot"); });
        engine::SceneManager::Register("Before", [](engine::Scene) { engine::GameObject::Create("BeforeRoot"); });
        // The starter stands in the middle on purpose: with it in first place, "the next scene"
        // and "the second scene of the build" could not be told apart.
        engine::SceneManager::SetBuildOrder({"Before", TBStarter::SceneName, "Next"});
    }
};

// Without the framework the logo plays (5.2 s), the scene after the starter's in the build order
// loads beside it, and a release fades out and unloads "TBStarter", telling its listeners once.
TEST_F(TBStarterTest, TheLogoIntroLoadsTheNextSceneAndAReleaseUnloadsTheStarterOnce) {
    engine::SceneManager::LoadScene(TBStarter::SceneName);
    Step();
    ASSERT_TRUE(TBStarter::IsPresent());
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Initializing.")) << "the module's own log tag";
    int introCompletes = 0;
    TBStarter::Instance()->OnIntroComplete.Add([&] { ++introCompletes; });

    // 5.0 s stays just short of the logo's 5.2 s, and the further 1.0 s allowed below reaches 6.0
    // s, so the completion has to fall between the two.
    RunFor(5.0f);
    EXPECT_EQ(introCompletes, 0) << "the logo lasts 5.2 s";
    EXPECT_EQ(engine::GameObject::Find("NextRoot"), nullptr);
    ASSERT_TRUE(RunUntil([] { return TBStarter::Instance()->State() == TBStarter::TBStarterState::Idle; }, 1.0f));
    EXPECT_EQ(introCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("BeforeRoot"), nullptr) << "the scene after the starter's, not the first of the build";

    int releaseCompletes = 0;
    // One handler object is added twice, because the count of 1 at the end also proves that a
    // repeated listener is not called twice.
    const engine::Event<>::Handler handler([&] { ++releaseCompletes; });
    TBStarter::AddOnReleaseComplete(handler);
    TBStarter::AddOnReleaseComplete(handler);
    TBStarter::Release();
    TBStarter::Release();
    EXPECT_TRUE(log().Contains("Release is already pending."));
    ASSERT_TRUE(RunUntil([] { return !TBStarter::IsPresent(); }, 3.0f));
    // The extra 0.2 s gives a second, late completion call the time to show up in the count.
    RunFor(0.2f);
    EXPECT_EQ(releaseCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr) << "the next scene stays";
}

// The start module writes to the engine's log itself: a framework logger switched off (test
// mode hidden) does not silence its steps.
TEST_F(TBStarterTest, ItsStepsAreLoggedWhileTheFrameworkLoggerIsOff) {
    TB::Base::TBLogger::Enable("TBBaseTestMode");
    // Disabling under the same key that was just enabled leaves the logger off, which the
    // assertion confirms before the starter runs.
    TB::Base::TBLogger::Disable("TBBaseTestMode");
    ASSERT_FALSE(TB::Base::TBLogger::IsEnabled());
    engine::SceneManager::LoadScene(TBStarter::SceneName);
    Step();
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Initializing."));
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Video will not be played. Displaying static logo."));
}

// The runtime data can name an addressable scene instead: it is fetched from the content server
// and loads beside the starter; one that cannot be had is named in an error, and the starter
// still waits to be released rather than hanging in Busy.
class TBStarterAddressableSceneTest : public TBStarterTest {
protected:
    void SetUp() override {
        TBStarterTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterStartupHooks();
        // The bundle is written first because its catalog record needs the finished bytes, for the
        // size and for the SHA-256.
        const std::string pack = engine::ContentBundle::Write({{"Scenes/Garden.scene.json", R"({"roots": [{"name": "Tree"}]})"}});
        engine::ContentCatalogRecord record;
        record.version = 1;
        record.bundles.push_back({"scenes", "scenes.bundle", static_cast<std::int64_t>(pack.size()), engine::ContentBundle::Sha256(pack), {}});
        record.entries.push_back({"Scenes/Garden", engine::ContentKind::Scene, "scenes", "Scenes/Garden.scene.json", {}});
        const std::string catalog = engine::ContentCatalog::Write(record);
        // The handlers capture the catalog and the bundle by value, since they answer requests
        // long after SetUp's locals are gone.
        server.server().Get("/content/catalog.json", [catalog](const httplib::Request&, httplib::Response& response) {
            response.set_content(catalog, "application/json");
        });
        server.server().Get("/content/scenes.bundle", [pack](const httplib::Request&, httplib::Response& response) {
            response.set_content(pack, "application/octet-stream");
        });
        server.Start();
        engine::Addressables::Configure({server.Url("/content"), {}});
    }
    // Takes the starter to Idle with the given scene path. The runtime data is written before the
    // scene loads, so that the starter finds the addressable switch and the path in it.
    void StartWithFirstScene(const std::string& path) {
        WriteResource("TBBaseRuntimeData.json",
                      R"({"tbStarterData": {"showIntroVideo": false, "loadFirstSceneViaAddressables": true, "firstScenePath": ")" + path + R"("}})");
        engine::SceneManager::LoadScene(TBStarter::SceneName);
        Step();
        ASSERT_NE(TB::Base::TBBase::Current(), nullptr);
        ASSERT_TRUE(TBStarter::IsPresent());
        // The fetch runs over HTTP in real time, not in stepped game time, hence a wait of up to
        // 20 real seconds.
        ASSERT_TRUE(StepUntilRealTime([] { return TBStarter::Instance()->State() == TBStarter::TBStarterState::Idle; }, 20));
    }
    engine::testing::LoopbackServer server;
};

TEST_F(TBStarterAddressableSceneTest, TheNamedSceneLoadsFromTheContentServer) {
    StartWithFirstScene("Scenes/Garden");
    EXPECT_NE(engine::GameObject::Find("Tree"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NextRoot"), nullptr) << "the build order is not used";
    EXPECT_TRUE(log().Contains("Loading completed. Waiting to be released."));
}

TEST_F(TBStarterAddressableSceneTest, AnUnknownSceneIsNamedInAnError) {
    // The catalog lists only "Scenes/Garden", so this path has no entry, while the server itself
    // works.
    StartWithFirstScene("Scenes/Nowhere");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The first scene 'Scenes/Nowhere' could not be loaded: "));
    EXPECT_TRUE(log().Contains("Loading completed. Waiting to be released."));
    // A failed addressable load does not fall back to the scene that follows in the build order.
    EXPECT_EQ(engine::GameObject::Find("NextRoot"), nullptr);
}

}  // namespace
