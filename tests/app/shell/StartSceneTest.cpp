#include "app/shell/StartScene/StartScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "TBFramework/common/Utilities/QualityHelper.h"
#include "app/shell/BaseScene.h"
#include "app/shell/StartScene/CardsFallAnimaiton.h"
#include "app/shell/StartScene/StartButton.h"
#include "app/shell/StartScene/StartSceneAnimationHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/ui/Image.h"

namespace TB::QL::testing {
namespace {

using StartScene::StartSceneAnimationHelper;

// The start scene in its own scene, as the start module loads it, with every step and animation
// noted with the game time it came at.
class StartSceneTest : public ShellTest {
protected:
    struct Entry {
        std::string what;
        float at;
    };

    void SetUp() override {
        ShellTest::SetUp();
        engine::SceneManager::Register(StartScene::StartScene::SceneName, [](engine::Scene) { StartScene::StartScene::BuildScene(); });
        StartScene::StartScene::OnStep().Add(engine::Delegate<void(std::string)>(
            [this](std::string step) { entries.push_back({step, engine::Time::time()}); }));
        StartSceneAnimationHelper::OnAnimation().Add(engine::Delegate<void(std::string)>(
            [this](std::string step) { entries.push_back({step, engine::Time::time()}); }));
    }

    // The scene as the start module loads it. Outside a start-up the game manager never comes
    // up, so the scene waits for it and its flows are run by hand.
    StartScene::StartScene* Enter() {
        engine::SceneManager::LoadScene(StartScene::StartScene::SceneName);
        RunFor(0.1f);
        auto* go = engine::GameObject::Find(StartScene::StartScene::SceneName);
        return go ? go->GetComponent<StartScene::StartScene>() : nullptr;
    }

    float At(const std::string& what) const {
        for (const auto& entry : entries)
            if (entry.what == what) return entry.at;
        std::string seen;
        for (const auto& entry : entries) seen += entry.what + "; ";
        ADD_FAILURE() << "never came: " << what << " (came: " << seen << ")";
        return -1.0f;
    }

    std::vector<Entry> entries;
};

// A high-class device gets the engine's higher quality level as the start scene initialises.
TEST_F(StartSceneTest, InitialisingOnAHighClassDeviceRaisesTheQualityLevel) {
    QualityHelper::SetDeviceQuality(QualityLevels::AndroidHigh);
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    StartScene::StartScene::BuildScene();
    RunFor(0.2f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
}

// Skip throws the cards: the hub's load waits until the first card is up, so the entry sound has
// played out; the hub comes in under the start scene, the cards rain, and the start scene goes
// only when the last card has landed.
TEST_F(StartSceneTest, SkipThrowsTheCardsThenLoadsTheHubUnderTheCardRain) {
    auto* scene = Enter();
    ASSERT_NE(scene, nullptr);
    scene->LoginFirstFlow();
    ASSERT_TRUE(RunUntil([scene] { return scene->CurrentState() == StartScene::StartScene::State::Ready; }));
    RunFor(0.8f);
    const float tap = engine::Time::time();
    scene->_skipButton->HandleOnClick();
    EXPECT_EQ(scene->CurrentState(), StartScene::StartScene::State::PlayEnterAnimation);
    // A second tap starts nothing more.
    scene->_skipButton->HandleOnClick();
    ASSERT_TRUE(RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f));
    const float load = At("GoToMainHubScene");
    // The entry sound's clip lasts just under a second.
    EXPECT_GE(load - tap, 1.0f);
    EXPECT_NEAR(At("TobrikNubo_Throw started"), tap, 0.02f);
    EXPECT_NEAR(At("CardsMoveUp started") - tap, 0.2f, 0.03f);
    EXPECT_NEAR(load - tap, 0.2f + 1.7f, 0.05f);

    ASSERT_TRUE(RunUntil([] { return Core::Loader::HasScene("MainHub"); }, 5.0f));
    EXPECT_TRUE(Core::Loader::HasScene(StartScene::StartScene::SceneName)) << "the hub comes in next to the start scene";
    ASSERT_TRUE(RunUntil([] { return !Core::Loader::HasScene(StartScene::StartScene::SceneName); }, 10.0f));
    EXPECT_LE(At("CardsFall ended"), At("UnloadStartScene"));
    EXPECT_GE(At("CardsFall ended") - At("CardsFall started"), 1.5f);
    EXPECT_NEAR(At("MoveCameraDown ended") - At("MoveCameraDown started"), 2.0f, 0.05f);
    std::vector<std::string> order;
    for (const auto& entry : entries) order.push_back(entry.what);
    EXPECT_EQ(std::count(order.begin(), order.end(), "GoToMainHubScene"), 1);
    RunUntil([] { return !Core::Loader::IsLoading(); }, 5.0f);
    EXPECT_FALSE(Core::Loader::IsLoading());
    EXPECT_TRUE(Core::Loader::HasScene("MainHub"));
}

// The pictures decoded while the logo shows are those the scene draws, and all are content files:
// a picture added to the scene or renamed in the content without the list would be decoded in the
// scene's first frame again.
TEST_F(StartSceneTest, ThePicturesDecodedAheadAreTheScenesOwnAndInTheContent) {
    const auto& ahead = StartScene::StartScene::Pictures();
    StartScene::StartScene::BuildScene();
    for (const auto* image : engine::GameObject::FindObjectsOfType<engine::ui::Image>(true)) {
        if (image->activeSprite().empty()) continue;
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), image->activeSprite()), ahead.end()) << image->activeSprite();
    }
    const std::filesystem::path resources = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
    for (const auto& name : ahead) {
        const bool found = std::filesystem::exists(resources / (name + ".png")) || std::filesystem::exists(resources / (name + ".jpg"));
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace TB::QL::testing
