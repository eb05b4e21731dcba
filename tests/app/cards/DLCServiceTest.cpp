/*
 * Drives the download service purely through events and watches the events it sends back.
 * Publishing the enable event makes it announce an icon with a name and an order, and publishing
 * the disable event makes it ask for removal by the same name. The test subscribes before creating
 * the service and registers the icon prefab before the first enable.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "app/cards/DLCService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Cards {
namespace {

using namespace Base::EventAggregator;

class DLCServiceTest : public engine::testing::EngineTest {};

TEST_F(DLCServiceTest, EnablingAnnouncesOneIconShowingTheMissingLookAndDisablingWithdrawsIt) {
    engine::Resources::RegisterPrefab(DLCService::IconPath, &DLCService::BuildIcon);
    std::vector<std::pair<std::string, int>> announced;
    engine::GameObject* icon = nullptr;
    std::vector<std::string> removed;
    auto& initialized = TBBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>();
    const OnSecondaryServiceInitialized::EventAction onInitialized([&](const auto& name, const auto& order, const auto& object, const auto&) {
        announced.emplace_back(name, order);
        // Keeps the icon of the latest announcement, a raw pointer used only for the checks below.
        icon = object.get();
    });
    initialized.Subscribe(onInitialized);
    const OnServiceRemovalRequested::EventAction onRemoved([&](const auto& name) { removed.push_back(name); });
    TBBaseEventAggregator::GetEvent<OnServiceRemovalRequested>().Subscribe(onRemoved);

    DLCService service;
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Publish();
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Publish();
    ASSERT_EQ(announced, (std::vector<std::pair<std::string, int>>{{"DLC", 101}})) << "two enables make one icon";
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(service.IsAllDownloaded());
    // The icon's children are picked by position: child 0 is the look for missing packs and child
    // 1 must be hidden meanwhile, so reordering them in BuildIcon breaks these checks.
    EXPECT_TRUE(icon->transform()->GetChild(0)->gameObject()->activeSelf()) << "packs are missing";
    EXPECT_FALSE(icon->transform()->GetChild(1)->gameObject()->activeSelf());

    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Publish();
    EXPECT_EQ(removed, std::vector<std::string>{"DLC"});
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Publish();
    // One icon from the first two enables plus one after the disable makes 2.
    EXPECT_EQ(announced.size(), 2u) << "the next enable makes a new icon";
    // The handlers capture local variables by reference and the events are reached through static
    // calls, so they are removed before those locals go out of scope.
    initialized.Unsubscribe(onInitialized);
    TBBaseEventAggregator::GetEvent<OnServiceRemovalRequested>().Unsubscribe(onRemoved);
}

}  // namespace
}  // namespace TB::QL::Cards
