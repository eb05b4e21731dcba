/*
 * Covers small helpers that share no state with each other: a monitor of destroyed components, a
 * UI hiding switch, a container keyed by type, mascot state names, clip events and drifting
 * clouds. Most tests build a few game objects, advance the engine with Step and read the result
 * from the objects or the log. The monitor and the hiding switch depend on global settings, so the
 * order in which a test sets them matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/RuntimeDataManager.h"
#include "app/utils/AnimalGeneralAnimation.h"
#include "app/utils/AnimationEventHandler.h"
#include "app/utils/CloudAnimator.h"
#include "app/utils/ComponentReferenceMonitor.h"
#include "app/utils/InstanceContainer.h"
#include "app/utils/LayerName.h"
#include "app/utils/NuboAnimation.h"
#include "app/utils/UIVisibility.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Empty, but its type name is what the monitor prints as component:Panel.
class Panel : public engine::Behaviour {};

class MiscHelpersTest : public engine::testing::EngineTest {};

TEST_F(MiscHelpersTest, TheReferenceMonitorNamesWhatIsDestroyedButNotYetGoneInTestModeOnly) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* button = GameObject::Create("Button", panel->transform())->AddComponent<Panel>();
    TB::QL::Utils::ComponentReferenceMonitor::AddRecord(button);
    EXPECT_EQ(TB::QL::Utils::ComponentReferenceMonitor::RecordCount(), 0);  // test mode is off

    // From here on records are kept. The refused one above took no number, so the button becomes
    // index 0 and the other component index 1.
    TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
    TB::QL::Utils::ComponentReferenceMonitor::AddRecord(button);
    auto* other = GameObject::Create("Other")->AddComponent<Panel>();
    TB::QL::Utils::ComponentReferenceMonitor::AddRecord(other);
    // Destroys just the component, so its game object remains and the report says the component is
    // null. Destroying the panel below takes the button's whole object with it, which is reported
    // as a null gameObject.
    engine::Destroy(other);
    engine::Destroy(panel);
    // Must run before the next Step: destroyed objects linger until then, and that interval is the
    // one the monitor reports.
    TB::QL::Utils::ComponentReferenceMonitor::PrintStatus();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "index:0, component:Panel, path:/Root/Panel/Button leak, gameObject is null"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "index:1, component:Panel, path:/Other leak, component is null"));
    Step();
    // Empties the log, so the check below sees just what the second report prints.
    log().Clear();
    TB::QL::Utils::ComponentReferenceMonitor::PrintStatus();  // gone for good: no leak
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(MiscHelpersTest, UiHidesWhileTheQaSwitchIsOn) {
    TB::QL::DataManagement::RuntimeDataManager::HideAllUI = true;
    auto* hidden = GameObject::Create("Hud");
    hidden->AddComponent<Quillora::Utils::UIVisibility>();
    Step();
    EXPECT_FALSE(hidden->activeSelf());
    // The switch is static and would hide Menu as well if it stayed on.
    TB::QL::DataManagement::RuntimeDataManager::HideAllUI = false;
    auto* shown = GameObject::Create("Menu");
    shown->AddComponent<Quillora::Utils::UIVisibility>();
    Step();
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(MiscHelpersTest, OneInstancePerType) {
    struct Service {
        int id;
    };
    Service first{1}, second{2};
    TB::QL::Common::InstanceContainer container;
    EXPECT_TRUE(container.TryAddNewInstance<Service>(&first, false));
    // With false an instance already held is kept and the newcomer refused; with true, as below,
    // the newcomer takes its place.
    EXPECT_FALSE(container.TryAddNewInstance<Service>(&second, false));
    EXPECT_EQ(container.TryGetInstance<Service>()->id, 1);
    EXPECT_TRUE(container.TryAddNewInstance<Service>(&second, true));
    EXPECT_EQ(container.TryGetInstance<Service>()->id, 2);
    // A type that was never added gives null.
    EXPECT_EQ(container.TryGetInstance<int>(), nullptr);
    EXPECT_TRUE(container.TryRemoveInstance<Service>());
    // The first removal emptied the slot, so the second has nothing to remove and says so.
    EXPECT_FALSE(container.TryRemoveInstance<Service>());
}

TEST_F(MiscHelpersTest, MascotStateNamesAndClipEvents) {
    std::set<std::string> names;
    // The names are drawn at random, and 200 draws make it practically certain that each turns up.
    // The set drops repeats and sorts them, which is why ElementsAre can list them in a fixed
    // order.
    for (int i = 0; i < 200; ++i) names.insert(TB::QL::Common::AnimalGeneralAnimation::Congratulate());
    EXPECT_THAT(names, ElementsAre("Congratulate1", "Congratulate2", "Congratulate3"));
    EXPECT_TRUE(names.contains(TB::QL::Common::NuboAnimation::Congratulate)) << "Nubo congratulates as every mascot can";
    names.clear();
    for (int i = 0; i < 200; ++i) names.insert(TB::QL::Common::AnimalGeneralAnimation::Waiting());
    EXPECT_THAT(names, ElementsAre("Waiting1", "Waiting2"));

    auto* handler = GameObject::Create("Animal")->AddComponent<TB::QL::Utils::AnimationEventHandler>();
    std::vector<std::string> events;
    // Must do no harm without a listener, and must not be delivered later: the list below holds
    // two events, not three.
    handler->OnAnimationStart("Wave");  // nobody listens yet
    handler->OnAnimationEvent.Add([&](std::string clip, TB::QL::Utils::AnimationEventType type) {
        events.push_back(clip + (type == TB::QL::Utils::AnimationEventType::Start ? " start" : " finish"));
    });
    handler->OnAnimationStart("Wave");
    handler->OnAnimationFinish("Wave");
    EXPECT_THAT(events, ElementsAre("Wave start", "Wave finish"));
}

// The layer touch receivers go on, by the name scenes give it; the engine has no layer names
// yet, so the name is all there is to hold.
TEST_F(MiscHelpersTest, TouchReceiversHaveALayerOfTheirOwnName) {
    EXPECT_STREQ(TB::QL::Core::LayerName::TBRaycast, "TBRaycast");
}

TEST_F(MiscHelpersTest, CloudsDriftRightAndComeBackInOnTheLeft) {
    auto* sky = GameObject::Create("Sky")->AddComponent<TB::QL::Common::CloudAnimator>();
    auto* left = GameObject::Create("Left");
    auto* right = GameObject::Create("Right");
    left->transform()->SetPosition({-10, 0, 0});
    right->transform()->SetPosition({10, 0, 0});
    auto* cloud = GameObject::Create("Cloud");
    // Placed exactly on the right border, so the first step already sends it round.
    cloud->transform()->SetPosition({10, 3, 2});
    sky->clouds.emplace_back(cloud->transform());
    sky->leftBoarder = left->transform();
    sky->rightBoarder = right->transform();
    sky->speed = 1.0f;
    // The wrap changes x alone, to exactly the left border's -10; height and depth stay 3 and 2.
    Step(0.25f);
    EXPECT_EQ(cloud->transform()->position(), engine::Vector3(-10, 3, 2));
    // Ordinary drift again: -10 plus speed 1 times 0.25 s is -9.75.
    Step(0.25f);
    EXPECT_FLOAT_EQ(cloud->transform()->position().x, -9.75f);
}

}  // namespace
