/*
 * Follows a scene through its whole life: becoming the current scene, initialising, starting,
 * ending and giving up its place. Some scenes are created directly and have to run their own start
 * flow, while others come in through the loader and move with its events. Scripted scenes write
 * each step into the journal, and tests compare that list in order. Time moves only when a test
 * runs or steps the engine, so checks before and after a short run bracket the moment something
 * happens.
 */
#include <gmock/gmock.h>

#include "app/shell/GameManager.h"
#include "app/shell/LoaderHelper.h"
#include "engine/core/Application.h"
#include "ShellTestSupport.h"

using TB::QL::Core::Loader;
using TB::QL::DataManagement::BaseScene;
using TB::QL::testing::ScriptedScene;
using ::testing::ElementsAre;

namespace {

class BaseSceneTest : public TB::QL::testing::ShellTest {
protected:
    // Adding the component by hand bypasses the loader, which is what makes the scene run its own
    // start flow.
    ScriptedScene* NewSceneOutsideALoad(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<ScriptedScene>();
    }
};

TEST_F(BaseSceneTest, AFirstSceneRunsItsOwnStartFlowAndStartsHalfASecondAfterItsInitialisation) {
    auto* scene = NewSceneOutsideALoad("First");
    EXPECT_TRUE(scene->IsInEditorTest);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(TB::QL::GameManager::IsInitialized());
    // The two runs bracket the delay: nothing may have started at 0.45 s, and the scene must have
    // started by 0.55 s.
    RunFor(0.45f);
    EXPECT_FALSE(scene->started);
    RunFor(0.1f);
    EXPECT_TRUE(scene->started);
    EXPECT_EQ(BaseScene::BaseInstance(), scene);
    EXPECT_THAT(journal, ElementsAre("First:initialize", "First:start"));
}

TEST_F(BaseSceneTest, AFirstSceneWhoseInitialisationNeverCallsBackNeverStarts) {
    // With this off, the scene keeps its completion callback in pendingDone instead of calling it
    // during initialisation.
    ScriptedScene::releaseAtOnce = false;
    auto* scene = NewSceneOutsideALoad("First");
    RunFor(2.0f);
    EXPECT_FALSE(scene->started);
    // Two seconds have passed by now, so the start follows within 0.05 s of the callback; the half
    // second is not counted afresh from here.
    scene->pendingDone();
    RunFor(0.05f);
    EXPECT_TRUE(scene->started);
}

TEST_F(BaseSceneTest, UnderTheLoaderAScenesLifeFollowsTheLoadersEvents) {
    RegisterScriptedScene("Garden");
    RegisterScriptedScene("Pond");
    TB::QL::testing::LoaderEventRecorder recorder;
    // Loader events go into the same journal as the scenes' steps, so a single list shows how the
    // two interleave.
    recorder.onEvent = [this](TB::QL::Core::LoaderEventType type) { journal.push_back(TB::QL::Core::ToString(type)); };
    ASSERT_TRUE(LoadAndFinish("Garden"));
    auto* garden = Scripted("Garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_FALSE(garden->IsInEditorTest);
    EXPECT_EQ(BaseScene::BaseInstance(), garden);
    ASSERT_TRUE(LoadAndFinish("Pond")) << ::testing::PrintToString(journal);
    EXPECT_EQ(BaseScene::BaseInstance(), Scripted("Pond"));
    // The recorder joined first, so it hears each event before the scenes do.
    EXPECT_THAT(journal, ElementsAre("FadeInStart", "FadeInFinish", "SceneLoaded", "ReadyToFadeOut", "Garden:initialize",
                                     "FadeOutFinish", "Garden:start",
                                     "FadeInStart", "FadeInFinish", "Garden:end", "SceneLoaded", "ReadyToFadeOut",
                                     "Pond:initialize", "FadeOutFinish", "Pond:start"));
}

TEST_F(BaseSceneTest, ADestroyedSceneLeavesTheCurrentSceneUnlessItWasIt) {
    auto* current = NewSceneOutsideALoad("Current");
    RunFor(0.1f);
    ASSERT_EQ(BaseScene::BaseInstance(), current);
    auto* other = NewSceneOutsideALoad("Other");
    RunFor(0.1f);
    engine::Destroy(other->gameObject());
    Step();
    EXPECT_EQ(BaseScene::BaseInstance(), current);
    engine::Destroy(current->gameObject());
    Step();
    EXPECT_EQ(BaseScene::BaseInstance(), nullptr);
}

TEST_F(BaseSceneTest, AScenesSkipRunsOnce) {
    // No scene has been created yet, so this call must pass quietly; the three calls together may
    // give only one skip.
    BaseScene::TrySkip();
    auto* scene = NewSceneOutsideALoad("Skippy");
    RunFor(0.1f);
    BaseScene::TrySkip();
    BaseScene::TrySkip();
    EXPECT_EQ(scene->skips, 1);
}

// The start scene's hand-over: it stays while the hub loads on top of it, and clears itself as
// the current scene as the hub initialises.
class HandingOverScene : public ScriptedScene {
protected:
    void OnLoaderEvent(TB::QL::Core::LoaderEventType type) override {
        // During its own load this scene is not yet current at ReadyToFadeOut, so the event goes
        // on to the base and initialises it. When the hub loads, the scene is current: it clears
        // the place and keeps the event from the base. FadeInFinish is withheld too, since that is
        // where a scripted scene ends.
        if (type == TB::QL::Core::LoaderEventType::ReadyToFadeOut && BaseInstance() == this) {
            ClearStaticReference();
        } else if (type != TB::QL::Core::LoaderEventType::FadeInFinish) {
            ScriptedScene::OnLoaderEvent(type);
        }
    }
};

TEST_F(BaseSceneTest, AnAdditiveSceneBecomesCurrentWhenTheSceneBelowHandsOver) {
    // Registered by hand so that the scene object carries HandingOverScene.
    engine::SceneManager::Register("Start", [](engine::Scene) {
        engine::GameObject::Create("Start")->AddComponent<HandingOverScene>();
    });
    RegisterScriptedScene("Hub");
    ASSERT_TRUE(LoadAndFinish("Start"));
    ASSERT_EQ(BaseScene::BaseInstance(), Scripted("Start"));
    // The start scene has listened since its own load: it is told before the hub.
    ASSERT_TRUE(Loader::LoadScene({"Hub", TB::QL::Core::LoadingScreenType::Normal, true}));
    ASSERT_TRUE(RunUntil([] { return !Loader::IsLoading(); }));
    EXPECT_EQ(BaseScene::BaseInstance(), Scripted("Hub"));
}

}  // namespace
