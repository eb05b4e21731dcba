/*
 * Checks how the learning report and teaching idea entries join the parents' center and what they
 * announce when their pages open and close. The fixture plays the center: it listens on the event
 * bus, keeps each entry's tap callback by name and records the opened and closed events in order.
 * A test creates a service, publishes OnAllServicesCanEnable so that it hands over its entry, then
 * calls the stored callback as a tap. Multi-touch and the input blocker are state shared by the
 * whole application, so the tests also check that both are given back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/WebViewTestSupport.h"
#include "app/core/InputBlocker.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/studycenter/ParentsCenterServices.h"
#include "app/studycenter/StudyCenterRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "StudyCenterScreenFiles.h"
#include "app/studycenter/StudyCenterPages.h"

namespace TB::QL {
namespace {

using namespace Base::EventAggregator;
using Base::WebView::TBBaseWebView;
using ::testing::ElementsAre;

// The two entries in a parents' center that records what reaches it; the teaching-idea page is
// served on loopback as the framework's host for the region.
class ParentsCenterServicesTest : public Base::WebView::testing::WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        // The route has to match the path that the service appends to the region's host, as the
        // page is really loaded over HTTP.
        server.server().Get("/ql/web/index.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>Teaching ideas</title>", "text/html");
        });
        // The region and the endpoint's key must agree: Global is looked up in the list and leads
        // to the loopback server.
        coreData.gameInformationData.region = Base::TBBaseRegion::Global;
        coreData.gameInformationData.regionsEndpoints = {{"Global", Url("")}};
        // Hands out the address of a fixture member, so the source is cleared in TearDown before
        // that member goes.
        Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
        Common::Popup::QLPopupTemplates::Register();
        testing::WriteStudyCenterScreens(contentPath());
        StudyCenterRegistry::RegisterPrefabs();
        WebViewHelper::Initialize();
        // Subscribed before a test creates a service, so no entry is announced unheard.
        Bus<OnSecondaryServiceInitialized>().Subscribe(OnSecondaryServiceInitialized::EventAction(
            [this](const std::string& name, int order, const engine::Ref<engine::GameObject>&, const std::function<void()>& onTap) {
                entries.push_back(name + " " + std::to_string(order));
                // A reload replaces the callback of the same name, so a tap reaches the latest
                // entry, while entries keeps growing.
                taps[name] = onTap;
            }));
        Bus<OnServiceOpened>().Subscribe(OnServiceOpened::EventAction([this](const std::string& name) { events.push_back("opened " + name); }));
        Bus<OnServiceClosed>().Subscribe(OnServiceClosed::EventAction([this](const std::string& name) { events.push_back("closed " + name); }));
    }
    void TearDown() override {
        Base::TBBaseUIS::SetCoreDataSource(nullptr);
        WebViewTest::TearDown();
    }

    // Enables the center's entries and taps the teaching idea with multi-touch on.
    void TapTeachingIdea() {
        // The entry must have joined first: an unknown name would yield an empty function, and
        // calling that throws.
        Bus<OnAllServicesCanEnable>().Publish();
        // Switched on explicitly so that a later true proves the page gave it back, and a false
        // proves it took it.
        engine::Input::SetMultiTouchEnabled(true);
        taps["TeachingIdea"]();
    }

    Base::TBBaseRuntimeCoreData coreData;
    std::vector<std::string> entries;
    std::vector<std::string> events;
    std::map<std::string, std::function<void()>> taps;
};

TEST_F(ParentsCenterServicesTest, TheEntriesJoinInTheirOrderOncePerLoad) {
    LearningReportService report;
    TeachingIdeaService teaching;
    Bus<OnAllServicesCanEnable>().Publish();
    // The second publication must add nothing; the list still holds two entries.
    Bus<OnAllServicesCanEnable>().Publish();
    EXPECT_THAT(entries, ::testing::UnorderedElementsAre("LearningReport 100", "TeachingIdea 90"));
    // Disabling resets the once-per-load rule, so the next enabling adds two more: 2 + 2 = 4.
    Bus<OnAllServicesDisabled>().Publish();
    Bus<OnAllServicesCanEnable>().Publish();
    EXPECT_EQ(entries.size(), 4u) << "recreated once each after a reload";

    taps["LearningReport"]();
    ASSERT_NE(report.Overlay(), nullptr);
    EXPECT_TRUE(report.Overlay()->gameObject()->activeSelf());
    ASSERT_NE(report.Overlay()->_report, nullptr);
    EXPECT_TRUE(report.Overlay()->_report->gameObject()->activeInHierarchy()) << "the report page shows, not only its background";
    // The open overlay blocks taps elsewhere, and closing it has to lift the block or the center
    // would stay dead to touch.
    EXPECT_FALSE(Core::InputBlocker::AllowTap());
    report.Overlay()->_closeButton->Press();
    EXPECT_TRUE(Core::InputBlocker::AllowTap());
    EXPECT_THAT(events, ElementsAre("opened LearningReportServiceOverlay", "closed LearningReportServiceOverlay"));
}

TEST_F(ParentsCenterServicesTest, TheTeachingIdeaPageOpensAndClosesOnceAndGivesMultiTouchBack) {
    TeachingIdeaService teaching;
    TapTeachingIdea();
    EXPECT_TRUE(teaching.IsOnScreen());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_THAT(TBBaseWebView::CurrentWebPageUrl(), ::testing::EndsWith("/ql/web/index.html"));
    TBBaseWebView::CloseWebView(false);
    // The close is not finished when CloseWebView returns, so the test runs on for up to three
    // seconds until the service hears of it.
    ASSERT_TRUE(RunUntil([&teaching] { return !teaching.IsOnScreen(); }, 3.0f));
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_THAT(events, ElementsAre("opened TeachingIdea", "closed TeachingIdea"));
}

TEST_F(ParentsCenterServicesTest, DisablingTheEntryWhileItsPageShowsClearsItsStateAndMultiTouch) {
    TeachingIdeaService teaching;
    TapTeachingIdea();
    ASSERT_TRUE(teaching.IsOnScreen());
    // The service leaves the screen on this event without waiting for the web view, which is still
    // open at this point.
    Bus<OnAllServicesDisabled>().Publish();
    EXPECT_FALSE(teaching.IsOnScreen());
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    TBBaseWebView::CloseWebView(false);
    // Time for the web view's own close to arrive; the service has already reported its closing
    // and must stay quiet.
    RunFor(0.5f);
    EXPECT_THAT(events, ElementsAre("opened TeachingIdea", "closed TeachingIdea")) << "the later close is not heard twice";
}

TEST_F(ParentsCenterServicesTest, APageThatCannotOpenLeavesTheScreenAtOnce) {
    coreData.gameInformationData.regionsEndpoints.clear();  // no host: the web view id is -1
    TeachingIdeaService teaching;
    TapTeachingIdea();
    // No running of time in between: the failed opening is undone within the tap itself.
    EXPECT_FALSE(teaching.IsOnScreen());
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    // Even a failed opening is announced as a full pair, so a listener that counts openings
    // against closings stays balanced.
    EXPECT_THAT(events, ElementsAre("opened TeachingIdea", "closed TeachingIdea"));
}

}  // namespace
}  // namespace TB::QL
