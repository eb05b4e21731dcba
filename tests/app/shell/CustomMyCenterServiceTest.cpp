/*
 * Drives an entry of the parents' center through the event bus alone, as the center would. The
 * fixture plays the center's part: it notes each announcement and each removal request and keeps
 * the latest tap callback. The tests publish the enable, load and disable events and compare these
 * notes with the counters in the sample service.
 */
#include "app/shell/CustomMyCenterService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {
namespace {

using namespace Base::EventAggregator;

// An entry of the parents' center with a content template of its own.
class SampleService : public CustomMyCenterService {
public:
    std::string ServiceName() const override { return "Sample"; }
    // Open to the tests, so that one can point the service at a template that is not registered.
    std::string path = "MyCenterMenuItem/SampleButtonContent";
    int taps = 0;
    int loads = 0;

protected:
    std::string GetContentPath() const override { return path; }
    void OnClickContent() override { ++taps; }
    void OnServiceCanLoad() override { ++loads; }
};

class CustomMyCenterServiceTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::RegisterPrefab("MyCenterMenuItem/SampleButtonContent", [](engine::Transform* parent) {
            return engine::GameObject::CreateUI("SampleButtonContent", parent);
        });
        Bus<OnSecondaryServiceInitialized>().Subscribe(
            OnSecondaryServiceInitialized::EventAction([this](const std::string& name, int order,
                                                              const engine::Ref<engine::GameObject>& content,
                                                              const std::function<void()>& onTap) {
                // One string holds name, order and content name, as in "Sample 50
                // SampleButtonContent(Clone)"; an entry without content would read "none".
                announced.push_back(name + " " + std::to_string(order) + " " + (content ? content->name() : "none"));
                // The copy stays here after the service is destroyed, which the second test relies
                // on.
                tap = onTap;
            }));
        Bus<OnServiceRemovalRequested>().Subscribe(
            OnServiceRemovalRequested::EventAction([this](const std::string& name) { removed.push_back(name); }));
    }

    std::vector<std::string> announced;
    std::vector<std::string> removed;
    std::function<void()> tap;
};

// While the center's services may enable, the entry's content is made once and announced with
// its tap; when they are disabled, the entry asks to be removed and may be announced again.
TEST_F(CustomMyCenterServiceTest, AnEntryIsAnnouncedOnceWhileEnabledAndRemovedWhenDisabled) {
    SampleService service;
    // SampleService does not override the order, so 50 is the value it inherits.
    EXPECT_EQ(service.ServiceOrder(), 50);
    Bus<OnAllServicesCanEnable>().Publish();
    // The content already exists, so the second event must not announce the entry again.
    Bus<OnAllServicesCanEnable>().Publish();
    // The factory names its object without a suffix; "(Clone)" is added when the template is
    // instantiated.
    ASSERT_EQ(announced, (std::vector<std::string>{"Sample 50 SampleButtonContent(Clone)"}));
    ASSERT_NE(service.Content(), nullptr);
    EXPECT_EQ(service.Content()->gameObject()->name(), "SampleButtonContent(Clone)");
    tap();
    EXPECT_EQ(service.taps, 1);
    Bus<OnServicesCanLoad>().Publish();
    EXPECT_EQ(service.loads, 1);

    // Disabling drops the content as well as asking for removal, which is why the next enable
    // event can announce the entry a second time.
    Bus<OnAllServicesDisabled>().Publish();
    EXPECT_EQ(removed, (std::vector<std::string>{"Sample"}));
    EXPECT_EQ(service.Content(), nullptr);
    Bus<OnAllServicesCanEnable>().Publish();
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(CustomMyCenterServiceTest, AMissingTemplateAnnouncesNothingAndAGoneServiceHearsNothing) {
    auto service = std::make_unique<SampleService>();
    service->path = "MyCenterMenuItem/Missing";
    Bus<OnAllServicesCanEnable>().Publish();
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MyCenterMenuItem/Missing"));

    // The failed attempt must leave the service able to try again: with a valid path, the next
    // event announces it.
    service->path = "MyCenterMenuItem/SampleButtonContent";
    Bus<OnAllServicesCanEnable>().Publish();
    ASSERT_EQ(announced.size(), 1u);
    // Destroying the service has to end its subscriptions and turn the tap it handed out into a
    // call that does nothing, or the next lines would reach a dead object.
    service.reset();
    tap();  // the center still holds the tap of an entry that is gone
    Bus<OnAllServicesDisabled>().Publish();
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(Bus<OnAllServicesCanEnable>().SubscriberCount(), 0);
}

}  // namespace
}  // namespace TB::QL
