/*
 * Exercises the center's list of services through the event bus that services use to announce,
 * open, close and remove themselves. The fixture loads a center with an order table, publishes
 * announcements through Secondary, and reads the result back from the screen's own hierarchy with
 * Shown. Further tests pass the gate and follow the center as it hides for an opened service and
 * returns when that service closes. Backend data and the marketing popup are tested on the same
 * loaded center. Handlers that capture a test's locals are unsubscribed before the test ends.
 */
#include <gmock/gmock.h>

#include "MyCenterTestContent.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBMyCenter/MarketingPopup/TBMyCenterMarketingPopup.h"
#include "TBFramework/TBMyCenter/ServiceObject.h"
#include "TBFramework/TBMyCenter/SecondaryServiceObjectController.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBMyCenter/TBMyCenterSupportSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

namespace {

using ::testing::ElementsAre;
using namespace TB::Base::EventAggregator;
using TB::MyCenter::TBMyCenter;
using TB::MyCenter::TBMyCenterUI;

// A loaded center whose services-order table moves "Moved" to 70.
class TBMyCenterServicesTest : public engine::testing::EngineTest {
protected:
    // The screen files, the runtime data and the order table are written before the framework root
    // is used and the center loads. The on-screen listener is added before the load as well, so
    // reports misses nothing.
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        my_center_test::WriteScreenFiles(contentPath());
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        WriteResource("MyCenter/ServicesOrder/ServicesOrderData.json", R"({"Services":[{"Name":"Moved","Order":70},{"Name":"BigMoved","Order":70}]})");
        TB::Base::TBBase::Instance()->OnIsOnScreen.Add([this](std::string key, bool on) { reports.push_back(key + (on ? " on" : " off")); });
        center.Initialize();
        TBMyCenter::LoadMyCenter();
    }

    static engine::GameObject* Content(const std::string& name) { return engine::GameObject::CreateUI(name); }
    // Announces a service the way an app module would: an id, an order, a fresh content object
    // named after the id, and an action for the tap, which is empty unless the test passes one.
    static void Secondary(const std::string& id, int order, std::function<void()> tap = {}) {
        Bus<OnSecondaryServiceInitialized>().Publish(id, order, engine::Ref<engine::GameObject>(Content(id + "Content")), tap);
    }
    // The ids of an area's entries in the order the screen shows them (sibling order).
    static std::vector<std::string> Shown(const char* area) {
        // A missing container gives the single entry "no <area>", so a comparison fails with a
        // readable reason instead of a null access.
        std::vector<std::string> ids;
        auto* container = TBMyCenter::UI()->transform()->Find(std::string("Canvas/FullScreenOverlay/ServicesScrollView/Viewport/Content/") + area);
        if (!container) return {"no " + std::string(area)};
        for (int i = 0; i < container->childCount(); ++i) {
            const std::string name = container->GetChild(i)->gameObject()->name();
            // Entries whose object name ends in "Button" lose those six letters, so "TenButton"
            // reads "Ten". Other names, such as Custom, are listed as they are.
            ids.push_back(name.ends_with("Button") ? name.substr(0, name.size() - 6) : name);
        }
        return ids;
    }
    // A failed ASSERT in this helper marks the test as failed and leaves the helper; the calling
    // test itself carries on.
    void OpenPastTheGate() {
        ASSERT_TRUE(TBMyCenter::TryOpenMyCenter());
        ASSERT_TRUE(parents_lock_test::PassGateOnScreen(runtime()));
        ASSERT_TRUE(TBMyCenter::IsShowing());
    }

    TBMyCenter center;
    std::vector<std::string> reports;
};

TEST_F(TBMyCenterServicesTest, EntriesShowInTheirOrderAndTheTableMovesOnlyStandardOnes) {
    Secondary("Sixty", 60);
    Secondary("Ten", 10);
    Secondary("FortyA", 40);
    Secondary("FortyB", 40);
    // Announced at 5, but the table moves it to 70, which puts it behind Custom at 65.
    Secondary("Moved", 5);
    Bus<OnCustomSecondaryServiceInitialized>().Publish("Custom", 65, engine::Ref<engine::GameObject>(Content("Custom")));
    EXPECT_THAT(Shown("SecondaryServices"), ElementsAre("AboutUs", "Ten", "Support", "FortyA", "FortyB", "PrivacyServices", "Sixty", "Custom", "Moved"))
        << "equal orders keep the order they came in: the center's own entries came at load";

    Bus<OnPrimaryServiceInitialized>().Publish("First", 10, engine::Ref<engine::GameObject>(Content("First")));
    // The table names BigMoved too, yet as a primary service it keeps its announced 5 and comes
    // before First at 10.
    Bus<OnPrimaryServiceInitialized>().Publish("BigMoved", 5, engine::Ref<engine::GameObject>(Content("BigMoved")));
    EXPECT_THAT(Shown("PrimaryServices"), ElementsAre("BigMoved", "First"));
    // Moved already stands in the secondary area, so announcing it as a primary service is
    // refused.
    Bus<OnPrimaryServiceInitialized>().Publish("Moved", 1, engine::Ref<engine::GameObject>(Content("Again")));
    EXPECT_EQ(log().Count("A service with the ID: Moved already exists in My Center."), 1) << "one id across both areas";
}

TEST_F(TBMyCenterServicesTest, ASecondAnnouncementOfAnIdIsRefusedAndARemovedEntryComesBackAtItsPlace) {
    Secondary("Ten", 10);
    // The refused announcement must not move the existing entry either: with order 1 Support would
    // lead the list, but it stays behind Ten.
    Secondary("Support", 1);
    EXPECT_EQ(log().Count("A service with the ID: Support already exists in My Center."), 1);
    EXPECT_THAT(Shown("SecondaryServices"), ElementsAre("AboutUs", "Ten", "Support", "PrivacyServices"));

    Bus<OnServiceRemovalRequested>().Publish("Ten");
    // Removing an id that nobody announced changes nothing; the list below lacks Ten and nothing
    // else.
    Bus<OnServiceRemovalRequested>().Publish("Nobody");
    Step();
    EXPECT_THAT(Shown("SecondaryServices"), ElementsAre("AboutUs", "Support", "PrivacyServices"));
    // Removal frees the id, so the same announcement is accepted again and its order puts the
    // entry back between AboutUs and Support.
    Secondary("Ten", 10);
    EXPECT_THAT(Shown("SecondaryServices"), ElementsAre("AboutUs", "Ten", "Support", "PrivacyServices"));
}

TEST_F(TBMyCenterServicesTest, AReloadListsEachServiceOnceAndAnnouncementsWhileUnloadedReachNoOne) {
    int enables = 0;
    // Kept in a named variable because the same action is handed to Unsubscribe at the end.
    const OnAllServicesCanEnable::EventAction announce([&enables] {
        ++enables;
        Secondary("App", 90);
    });
    // Subscribed after SetUp's load, so enables counts the two loads below and not the first.
    Bus<OnAllServicesCanEnable>().Subscribe(announce);
    TBMyCenter::UnloadMyCenter();
    // Published while no center is loaded. It is not kept for later: Early is absent from the
    // final list.
    Secondary("Early", 1);
    TBMyCenter::LoadMyCenter();
    TBMyCenter::UnloadMyCenter();
    TBMyCenter::LoadMyCenter();
    Step();
    EXPECT_EQ(enables, 2);
    EXPECT_THAT(Shown("SecondaryServices"), ElementsAre("AboutUs", "Support", "PrivacyServices", "App"));
    EXPECT_FALSE(log().Contains("already exists"));
    // The action refers to the local enables, so it must leave the bus before the test returns.
    Bus<OnAllServicesCanEnable>().Unsubscribe(announce);
}

TEST_F(TBMyCenterServicesTest, AnEntrysTapRunsItsServicesAction) {
    int taps = 0;
    Secondary("Counter", 10, [&taps] { ++taps; });
    OpenPastTheGate();
    // The entry is looked up by its announced id, and the press goes to the button on its own
    // transform, as a tap would.
    auto* entry = TBMyCenter::UI()->FindServiceObject("Counter");
    ASSERT_NE(entry, nullptr);
    entry->ObjectTransform->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(taps, 1);
}

// A service opened from the showing center hides it and brings it back when it closes, without
// the gate; a service that was not opened from it never opens the center.
TEST_F(TBMyCenterServicesTest, OnlyAServiceOpenedFromTheShowingCenterBringsItBack) {
    std::vector<std::string> phases;
    const OnServicesCanLoad::EventAction canLoad([&phases] { phases.push_back("can load"); });
    const OnServicesCanUnload::EventAction canUnload([&phases] { phases.push_back("can unload"); });
    Bus<OnServicesCanLoad>().Subscribe(canLoad);
    Bus<OnServicesCanUnload>().Subscribe(canUnload);

    Bus<OnServiceClosed>().Publish("Stranger");
    EXPECT_FALSE(TBMyCenter::IsShowing()) << "a page closing elsewhere opens nothing past the gate";

    OpenPastTheGate();
    // Drops the report from opening, so that the check below sees just the hiding and the return.
    reports.clear();
    Bus<OnServiceOpened>().Publish("Page");
    EXPECT_FALSE(TBMyCenter::IsShowing());
    // The closing service's id has to match the opened one; Other leaves the center hidden and
    // still waiting for Page.
    Bus<OnServiceClosed>().Publish("Other");
    EXPECT_FALSE(TBMyCenter::IsShowing());
    Bus<OnServiceClosed>().Publish("Page");
    EXPECT_TRUE(TBMyCenter::IsShowing());
    // phases was not cleared after the gate, so each of the two events was published once since
    // the subscriptions above.
    EXPECT_THAT(phases, ElementsAre("can unload", "can load"));
    EXPECT_THAT(reports, ElementsAre("TBMyCenter off", "TBMyCenter on"));

    // Opened from the center, then the center unloads: the page's closing later opens nothing.
    Bus<OnServiceOpened>().Publish("Page");
    // Unloading drops the memory of the opened Page, and the reload does not bring it back.
    TBMyCenter::UnloadMyCenter();
    TBMyCenter::LoadMyCenter();
    Bus<OnServiceClosed>().Publish("Page");
    EXPECT_FALSE(TBMyCenter::IsShowing());
    Bus<OnServicesCanLoad>().Unsubscribe(canLoad);
    Bus<OnServicesCanUnload>().Unsubscribe(canUnload);
}

TEST_F(TBMyCenterServicesTest, TheBackendDataReachesTheServicesAndBadDataKeepsThePrevious) {
    Bus<OnMyCenterDataReceivedEvent>().Publish(R"({"cmsDataVersion":"7","supportData":{"supportURL":"http://127.0.0.1:9/help"}})");
    ASSERT_TRUE(TBMyCenter::MyCenterData().has_value());
    EXPECT_EQ(TBMyCenter::Support()->SupportUrl(), "http://127.0.0.1:9/help");
    // Text that cannot be parsed is logged and otherwise ignored, so version 7 from the first
    // message is still there.
    Bus<OnMyCenterDataReceivedEvent>().Publish("[not an object");
    EXPECT_TRUE(log().Contains("Failed to parse Backend data. "));
    EXPECT_EQ(TBMyCenter::MyCenterData()->cmsDataVersion, "7");
}

// A popup that always comes up and goes at once when hidden.
class AlwaysPopup : public TB::MyCenter::MarketingPopup::TBMyCenterMarketingPopup {
public:
    // Static because the test registers the class and never creates the popup itself, so it has no
    // instance to count on.
    static inline int opened = 0;
    // Reports itself hidden within the call, so a test need not wait for a closing animation.
    void HidePopup() override { OnPopupHidden.Invoke(); }

protected:
    void HandleInitialize() override {}
    // Counts the attempt and agrees to open: after the increment the count is above zero.
    bool TryOpenPopup() override { return ++opened > 0; }
};

TEST_F(TBMyCenterServicesTest, TheMarketingPopupComesWithTheCenterAndTheBackKeyTakesItDownFirst) {
    // The class has to be registered before EnableMarketingPopup, which picks it up from there, as
    // the log line shows.
    TB::Base::TBBaseReflectionHelper::Register<TB::MyCenter::MarketingPopup::TBMyCenterMarketingPopup, AlwaysPopup>("AlwaysPopup");
    ASSERT_TRUE(TBMyCenter::EnableMarketingPopup());
    EXPECT_TRUE(log().Contains("Initializing Promotional Popup: AlwaysPopup"));
    // The static count would otherwise carry over from earlier use.
    AlwaysPopup::opened = 0;
    OpenPastTheGate();
    auto* popup = TBMyCenter::MarketingPopupService();
    ASSERT_TRUE(popup->IsOnScreen());
    EXPECT_EQ(AlwaysPopup::opened, 1);
    // Two frames follow the injected key, so the press has been dealt with before the checks.
    const auto back = [this] {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    };
    back();
    EXPECT_FALSE(popup->IsOnScreen());
    EXPECT_TRUE(TBMyCenter::IsShowing()) << "the first back key takes down the popup only";
    back();
    EXPECT_FALSE(TBMyCenter::IsShowing());

    // A service's page closing brings the center back, and the popup gets another chance.
    OpenPastTheGate();
    back();
    Bus<OnServiceOpened>().Publish("Page");
    Bus<OnServiceClosed>().Publish("Page");
    // One attempt came with the first opening, one with the second, and the third when Page closed
    // and brought the center back.
    EXPECT_EQ(AlwaysPopup::opened, 3);
}

}  // namespace
