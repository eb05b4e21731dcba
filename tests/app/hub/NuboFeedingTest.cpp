/*
 * Plays the feeding scene from entry to exit and checks what it leaves behind: the remaining
 * feedings, the hub hint, the mascot instances and the next scene. Enter first loads the scene the
 * child comes from and then the feeding scene, since the way back depends on the origin. A test
 * either lets the activities run until the loader starts, which uses up one feeding, or leaves
 * early with the back key, which uses none.
 */
#include <gmock/gmock.h>

#include "../lesson/MascotContent.h"
#include "../shell/NavigationFixture.h"
#include "app/core/MainHubFlags.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/hub/NuboFeeding/NuboFeeding.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/minigames/GameSkin.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/LoaderHelper.h"
#include "engine/input/Input.h"

namespace TB::QL::NuboFeeding {
namespace {

using Common::LoaderHelper;
using Common::SceneName;
using DataManagement::RuntimeDataManager;

class NuboFeedingTest : public testing::NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        engine::SceneManager::Register(NuboFeeding::SceneName, [](engine::Scene) { NuboFeeding::Build(); });
        child->LessonTaskData = std::make_shared<DataManagement::StorageLessonTaskData>();
        // Starting from two lets the tests tell one feeding used, leaving 1, from none used,
        // leaving 2.
        child->LessonTaskData->FeedNuboLeftCount = 2;
    }
    // Into the feeding scene from `from`.
    void Enter(SceneName from) {
        // This load makes `from` the previous scene. Going straight to the feeding scene would
        // leave no origin to return to.
        LoaderHelper::LoadScene(from);
        ASSERT_EQ(Settle(), Common::ToString(from));
        LoaderHelper::LoadScene(SceneName::NuboFeeding);
        ASSERT_EQ(Settle(), NuboFeeding::SceneName);
        scene = engine::GameObject::Find(NuboFeeding::SceneName)->GetComponent<NuboFeeding>();
        ASSERT_NE(scene, nullptr);
    }
    NuboFeeding* scene = nullptr;
};

// Nubo comes the way a lesson's mascots come: through the shared template cache, one live
// instance while the scene lasts, the template handed back when it goes.
TEST_F(NuboFeedingTest, NuboIsLoadedThroughTheSharedMascotCacheAndHandedBackOnLeaving) {
    auto owned = std::make_unique<testing::MascotContent>();
    // The manager takes ownership below, so this plain pointer is kept to read the requests and is
    // valid only until the downloader is replaced at the end.
    auto* content = owned.get();
    // Must come before Enter, because Nubo is requested while the scene starts.
    RemoteContentsManager::SetDownloader(std::move(owned));
    Enter(SceneName::MainHub);
    ASSERT_NE(scene->nuboHolder, nullptr);
    ASSERT_NE(scene->nuboHolder->Animal(), nullptr);
    EXPECT_EQ(Lesson::LessonAnimalHolder::InstanceCount(Lesson::LessonAnimalType::Nubo), 1);
    EXPECT_EQ(content->requested, std::vector<std::string>{"Lesson/Animals/Nubo"});
    EXPECT_TRUE(log().Contains("NuboFeeding: Nubo is here"));
    // The scene leaves by itself once its activities end, and the loader becoming busy is the sign
    // of that.
    RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f);
    EXPECT_EQ(Settle(), "MainHub");
    EXPECT_EQ(Lesson::LessonAnimalHolder::InstanceCount(Lesson::LessonAnimalType::Nubo), 0);
    RemoteContentsManager::SetDownloader(nullptr);
}

// No downloader is set here, so the mascot fails to load. The feeding must still count, taking the
// number left from 2 to 1.
TEST_F(NuboFeedingTest, WithoutNuboTheFeedingStillPlaysToItsEnd) {
    Enter(SceneName::MainHub);
    EXPECT_TRUE(log().Contains("NuboFeeding: Nubo could not be loaded"));
    RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f);
    EXPECT_EQ(Settle(), "MainHub");
    EXPECT_EQ(child->LessonTaskData->FeedNuboLeftCount, 1);
}

TEST_F(NuboFeedingTest, FinishingTheActivitiesUsesUpOneFeedingAndReturnsToTheHub) {
    // The gift index picks the food: 1 selects skin 1, the apple. The scene resets it to -1 on
    // taking it, so one gift is not served twice.
    LearningTask::LessonTask::NuboGiftIndex = 1;
    Enter(SceneName::MainHub);
    auto* skin = engine::GameObject::Find("FoodList")->GetComponent<GameSkin>();
    EXPECT_EQ(skin->CurrentIndex(), 1);
    EXPECT_EQ(LearningTask::LessonTask::NuboGiftIndex, -1);
    EXPECT_TRUE(log().Contains("NuboFeeding: food Apple"));
    RunUntil([] { return Core::Loader::IsLoading(); }, 5.0f);
    EXPECT_EQ(Settle(), "MainHub");
    EXPECT_EQ(child->LessonTaskData->FeedNuboLeftCount, 1);
    EXPECT_TRUE(MainHubFlags::ShouldShowMainHubHint);
}

TEST_F(NuboFeedingTest, BackBeforeTheEndUsesNoFeedingAndFromElsewhereGoesToLessonSelect) {
    Enter(SceneName::LessonSelect);
    // A hub action left pending must not pull the child to the hub. The way back is still lesson
    // select, and the action is gone by the time that scene is reached.
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::OCR);
    EXPECT_EQ(NuboFeeding::DecideSceneToGo(), "LessonSelect");
    // The back key twice: the back button's two-tap rule.
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        // Frames have to run between the presses so that each one is handled as a separate tap.
        RunFor(0.1f);
    }
    EXPECT_EQ(Settle(), "LessonSelect");
    EXPECT_EQ(child->LessonTaskData->FeedNuboLeftCount, 2);
    EXPECT_FALSE(MainHubFlags::ShouldShowMainHubHint);
    EXPECT_FALSE(RuntimeDataManager::MainHubStartAction.HasAction(MainHubStartAction::ActionType::OCR));
}

}  // namespace
}  // namespace TB::QL::NuboFeeding
