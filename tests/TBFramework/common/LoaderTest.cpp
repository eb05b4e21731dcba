/*
 * Drives one scene change through Loader, from the covering animation to the uncovered target
 * scene. The loader scene is registered with a stub animation that only records its calls, so the
 * test itself reports the end of each animation through OnAnimatedIn and OnAnimatedOut. Between
 * these calls the loader moves on with the frames, and its static events write the order of the
 * steps into `events`.
 */
#include "TBFramework/common/Loader.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/common/LoaderAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

using TBCommon::Loader;
using ::testing::ElementsAre;

namespace {

// The loader scene's covering animation; the test says when it has covered and uncovered.
class CoverAnimation : public TBCommon::LoaderAnimation {
public:
    void PlayFromStart() override { ++plays; }
    void SetPlaySpeed(float value) override { speed = value; }
    int plays = 0;
    // Starts at a value that the test never expects, so a check for 0 or 1 proves that
    // SetPlaySpeed was called.
    float speed = -1.0f;
};

class LoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("loader", [](engine::Scene) {
            auto* go = engine::GameObject::Create("Loader");
            go->AddComponent<CoverAnimation>();
            go->AddComponent<Loader>();
        });
        engine::SceneManager::Register("empty", [](engine::Scene) {});
        for (const char* name : {"Target", "Other"}) {
            // The root object named after its scene lets Find tell which scenes are loaded.
            engine::SceneManager::Register(name, [name](engine::Scene) { engine::GameObject::Create(std::string(name) + "Root"); });
        }
        auto record = [this](const char* name) {
            return [this, name](Loader*) { events.push_back(name); };
        };
        // The events are static, so they can be listened to before a Loader exists.
        Loader::OnStartLoadSequence.Add(record("start"));
        Loader::OnLoadAnimationInComplete.Add(record("in"));
        Loader::OnLoadAdditionalScenes.Add(record("additional"));
        Loader::OnLoadSequenceComplete.Add(record("complete"));
        Loader::OnLoadAnimationOutComplete.Add(record("out"));
        engine::SceneManager::LoadScene("Other");
        Step();
    }

    Loader* CurrentLoader() { return engine::GameObject::FindObjectOfType<Loader>(); }

    std::vector<std::string> events;
};

TEST_F(LoaderTest, CoversPassesThroughEmptyLoadsTheTargetAndUncovers) {
    Loader::LoadScene("Target");
    Loader::LoadScene("Other");  // ignored: one load at a time
    EXPECT_TRUE(Loader::IsLoading());
    EXPECT_EQ(Loader::GetLoadingScene(), "Target");
    // Nothing reports the end of the animation yet, so the loader waits in AnimatingIn however
    // many frames pass.
    RunFor(0.1f);
    Loader* loader = CurrentLoader();
    ASSERT_NE(loader, nullptr);
    auto* animation = loader->GetComponent<CoverAnimation>();
    EXPECT_EQ(animation->plays, 1);
    EXPECT_EQ(loader->state(), Loader::State::AnimatingIn);
    EXPECT_EQ(loader->gameObject()->scene().name(), "DontDestroyOnLoad");

    // The animation is held at speed 0 while the scenes change under the cover, and runs on at 1
    // when the uncovering starts.
    loader->OnAnimatedIn();
    EXPECT_EQ(animation->speed, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return loader->state() == Loader::State::AnimatingOut; }, 2.0f));
    EXPECT_EQ(animation->speed, 1.0f);
    EXPECT_NE(engine::GameObject::Find("TargetRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("OtherRoot"), nullptr);

    loader->OnAnimatedOut();
    Step();
    EXPECT_FALSE(Loader::IsLoading());
    EXPECT_EQ(CurrentLoader(), nullptr);
    EXPECT_THAT(events, ElementsAre("start", "in", "additional", "complete", "out"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Target");
}

}  // namespace
