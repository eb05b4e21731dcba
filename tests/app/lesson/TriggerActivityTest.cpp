/*
 * Runs lesson activities under an ActivityManager, mostly from prefab content written by the
 * tests, and checks how they are found, started and finished. The order of calls matters: types
 * are registered before content is loaded, the manager then finds its activities, initializes them
 * in a coroutine that gets a little time to run, and only after that begins. Start and finish
 * events go into a journal, which shows how steps nest when one finishes inside its own start.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivityLoader.h"
#include "app/activities/ActivityManager.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/TriggerActivity.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

using ::testing::ElementsAre;

// A sector's activities as a content file holds them: a trigger step that fires a chain and
// waits half a second, then one that runs a chain to its end.
constexpr const char* Sector = R"({"root": {"name": "Sector", "components": [{"type": "ActivityManager"}],
  "children": [
    {"name": "Intro", "components": [{"type": "TriggerActivity", "fields": {"duration": 0.5, "OnStartCallbackList": [10]}}],
     "children": [{"name": "Wave", "components": [{"type": "InteractBehaviourTrigger", "id": 10, "fields": {"playType": "Once"}}]}]},
    {"name": "Play", "components": [{"type": "TriggerBehaviorActivity", "fields": {"Trigger": 20}}],
     "children": [
       {"name": "Ask", "components": [{"type": "InteractBehaviourTrigger", "id": 20, "fields": {"finishListeners": [21]}}]},
       {"name": "Answer", "components": [{"type": "InteractBehaviourTrigger", "id": 21}]}]},
    {"name": "End", "components": [{"type": "TriggerActivity", "fields": {"duration": 0}}]}
  ]}})";

class TriggerActivityTest : public engine::testing::EngineTest {
protected:
    // The type names in the JSON, such as TriggerActivity, have to be registered before a prefab
    // is built from it.
    void SetUp() override {
        EngineTest::SetUp();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        // Both subscriptions write to one list, so the journal keeps starts and finishes in the
        // order they were published, not just their counts.
        auto& started = Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityStartEvent>();
        started.Subscribe([this](Core::Activity* a) { journal.push_back("start " + a->gameObject()->name()); });
        auto& finished = Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>();
        finished.Subscribe([this](Core::Activity* a) { journal.push_back("finish " + a->gameObject()->name()); });
    }

    std::vector<std::string> journal;
};

TEST_F(TriggerActivityTest, ASectorFileRunsItsTriggerStepsInOrder) {
    WriteResource("Test/Sector.prefab.json", Sector);
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Sector", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    auto* manager = file->Build()->GetComponent<Core::ActivityManager>();
    manager->FindActivities();
    // Intro, Play and End. The InteractBehaviourTrigger components on the child objects are not
    // activities and are not listed; the steps reach them by id, 10 for Intro and 20 for Play,
    // whose trigger leads on to 21 through finishListeners.
    ASSERT_EQ(manager->ActivityList().size(), 3u);
    // Initialization is a coroutine, so the short run after it lets it do its work before
    // BeginActivity.
    manager->StartCoroutine(manager->InitializeActivities(1));
    RunFor(0.1f);
    bool ended = false;
    manager->BeginActivity([&] { ended = true; }, nullptr);
    EXPECT_THAT(journal, ElementsAre("start Intro"));
    // 0.3 s lies inside Intro's 0.5 s and the next 0.3 s carries it past the end, so the two
    // checks bracket the duration.
    RunFor(0.3f);
    EXPECT_FALSE(ended) << "the intro lasts its duration";
    RunFor(0.3f);
    // Intro's finish starts Play, whose chain completes within its start; that starts End, which
    // has duration 0 and finishes at once too. Both finishes are thus published while the start
    // calls are still nested, and the starts follow as those calls return, innermost first: End,
    // then Play.
    EXPECT_TRUE(ended);
    // The steps that finish inside their start publish their start after their finish.
    EXPECT_THAT(journal, ElementsAre("start Intro", "finish Intro", "finish Play", "finish End", "start End", "start Play"));
}

TEST_F(TriggerActivityTest, ALoaderPutsItsTemplatesActivityInTheTreeWhereTheManagerFindsIt) {
    WriteResource("Test/Step.prefab.json", R"({"root": {"name": "Step", "components": [{"type": "TriggerActivity"}]}})");
    WriteResource("Test/Loading.prefab.json", R"({"root": {"name": "Loading", "components": [{"type": "ActivityManager"}],
      "children": [{"name": "Before", "components": [{"type": "TriggerActivity"}]},
                   {"name": "Slot", "components": [{"type": "ActivityLoader",
                                                    "fields": {"holder": {"activityPrefab": {"resource": "Test/Step"}}}}]},
                   {"name": "Empty", "components": [{"type": "ActivityLoader"}]}]}})");
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Loading", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    engine::GameObject* root = file->Build();
    auto* manager = root->GetComponent<Core::ActivityManager>();
    manager->FindActivities();
    // Before and the copy made from Slot's template. Empty has no template, so it adds a holder
    // but no activity.
    ASSERT_EQ(manager->ActivityList().size(), 2u);
    EXPECT_EQ(manager->ActivityHolderList().size(), 2u) << "an empty holder is listed too";
    auto* loader = root->transform()->Find("Slot")->gameObject()->GetComponent<Core::ActivityLoader>();
    // Index 1 also checks the order: the copy takes its loader's place in the tree, after Before.
    // The cast yields null if the loaded object were of another type, which the next line catches.
    auto* copy = dynamic_cast<TriggerActivity*>(manager->ActivityList()[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), loader->transform()) << "the copy is found below its loader";
    EXPECT_EQ(loader->Activity(), copy);
    // The child count is read after a short run, so the test does not depend on the copy leaving
    // the tree during the Clear call itself.
    loader->Clear();
    RunFor(0.05f);
    EXPECT_EQ(root->transform()->Find("Slot")->childCount(), 0);
}

TEST_F(TriggerActivityTest, AStepWithoutATriggerSaysSoAndFinishesAsItStarts) {
    auto* root = engine::GameObject::Create("root");
    auto* manager = root->AddComponent<Core::ActivityManager>();
    engine::GameObject::Create("Bare", root->transform())->AddComponent<TriggerBehaviorActivity>();
    manager->FindActivities();
    manager->StartCoroutine(manager->InitializeActivities(1));
    RunFor(0.1f);
    // Checked before BeginActivity, which shows that the error comes from initialization and not
    // from the start.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "TriggerBehaviorActivity: trigger is not set on Bare."));
    bool ended = false;
    // No time is run after this call: the step has nothing to wait for and is the only one, so the
    // manager's end callback has to arrive before BeginActivity returns. A step that stayed open
    // here would hold up its whole sector.
    manager->BeginActivity([&] { ended = true; }, nullptr);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace TB::QL::Lesson
