#include "TBFramework/starter/TBStarter.h"

#include <gtest/gtest.h>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

using TB::Starter2::TBStarter;

namespace {

class TBStarterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register(TBStarter::SceneName, &TBStarter::BuildScene);
        engine::SceneManager::Register("Next", [](engine::Scene) { engine::GameObject::Create("NextRoot"); });
        TBStarter::SetNextSceneName("Next");
    }
    void TearDown() override {
        TBStarter::SetNextSceneName("StartScene");
        EngineTest::TearDown();
    }
};

// Without the framework the logo plays (5.2 s), the next scene loads beside the starter, and a
// release fades out and unloads "TBStarter", telling its listeners once.
TEST_F(TBStarterTest, TheLogoIntroLoadsTheNextSceneAndAReleaseUnloadsTheStarterOnce) {
    engine::SceneManager::LoadScene(TBStarter::SceneName);
    Step();
    ASSERT_TRUE(TBStarter::IsPresent());
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Initializing.")) << "the module's own log tag";
    int introCompletes = 0;
    TBStarter::Instance()->OnIntroComplete.Add([&] { ++introCompletes; });

    RunFor(5.0f);
    EXPECT_EQ(introCompletes, 0) << "the logo lasts 5.2 s";
    EXPECT_EQ(engine::GameObject::Find("NextRoot"), nullptr);
    ASSERT_TRUE(RunUntil([] { return TBStarter::Instance()->State() == TBStarter::TBStarterState::Idle; }, 1.0f));
    EXPECT_EQ(introCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr);

    int releaseCompletes = 0;
    const engine::Event<>::Handler handler([&] { ++releaseCompletes; });
    TBStarter::AddOnReleaseComplete(handler);
    TBStarter::AddOnReleaseComplete(handler);
    TBStarter::Release();
    TBStarter::Release();
    EXPECT_TRUE(log().Contains("Release is already pending."));
    ASSERT_TRUE(RunUntil([] { return !TBStarter::IsPresent(); }, 3.0f));
    RunFor(0.2f);
    EXPECT_EQ(releaseCompletes, 1);
    EXPECT_NE(engine::GameObject::Find("NextRoot"), nullptr) << "the next scene stays";
}

// The start module writes to the engine's log itself: a framework logger switched off (test
// mode hidden) does not silence its steps.
TEST_F(TBStarterTest, ItsStepsAreLoggedWhileTheFrameworkLoggerIsOff) {
    TB::Base::TBLogger::Enable("TBBaseTestMode");
    TB::Base::TBLogger::Disable("TBBaseTestMode");
    ASSERT_FALSE(TB::Base::TBLogger::IsEnabled());
    engine::SceneManager::LoadScene(TBStarter::SceneName);
    Step();
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Initializing."));
    EXPECT_TRUE(log().Contains("<color=magenta>TBStarter</color>: Video will not be played. Displaying static logo."));
}

}  // namespace
