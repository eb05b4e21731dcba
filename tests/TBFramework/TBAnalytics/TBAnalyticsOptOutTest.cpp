/*
 * Follows a parent's opt-out from the button in the overlay, over the engine vendor's privacy page
 * and the backend's opt-out call, to the stored settings that keep the services quiet. Two kinds
 * of service take part: engine analytics is opted out on the web page, SensorsData and Mixpanel by
 * one request that the backend has to confirm. A loopback server plays backend and privacy page,
 * and its events file shows what was really sent. The flow runs over many frames, so the tests
 * wait until the controller is no longer trying before they check the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnalyticsCollectorBackend.h"
#include "TBFramework/TBAnalytics/AnalyticsTestData.h"
#include "TBFramework/TBAnalytics/RemoteOptOutManager.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBAnalytics/TBAnalyticsCollector.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"
#include "TBFramework/TBAnalytics/TBAnalyticsUIButton.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBBase/WebView/TBBaseWebViewOverlay.h"
#include "engine/analytics/DataPrivacy.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "sdk/webview/headless/HeadlessWebView.h"

using namespace TB::Analytics;

namespace {

// Everything has to hold together: no transport error, status 200, and a complete JSON object
// whose code is the number 0. The text "0", a null, a bare 0 and an array do not count, and
// neither does an object cut off before its closing brace. In each doubtful case the opt-out stays
// unconfirmed and can be repeated.
TEST(RemoteOptOutAnswerTest, OnlyACodeOfZeroInAGoodAnswerConfirms) {
    const struct {
        bool hasError;
        int status;
        const char* body;
        bool confirmed;
    } cases[] = {
        {false, 200, R"({"code":0})", true},
        {false, 200, R"( {"code":0,"msg":"ok"} )", true},
        {false, 200, "{}", false},                  // no code is no confirmation
        {false, 200, R"({"code":1})", false},
        {false, 200, R"({"code":"0"})", false},
        {false, 200, R"({"code":null})", false},
        {false, 200, "[0]", false},
        {false, 200, "0", false},
        {false, 200, "", false},
        {false, 200, "  \n", false},
        {false, 200, R"({"code":0)", false},
        {false, 500, R"({"code":0})", false},       // the status counts
        {true, 200, R"({"code":0})", false},        // and so does a transport error
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteOptOutManager::IsConfirmed(c.hasError, c.status, c.body), c.confirmed)
            << c.body << " status " << c.status << (c.hasError ? " with error" : "");
    }
}

// The text is compared as a whole, so the order of the members is checked too. Unfilled strings
// are written as empty ones, the flag as a bare false, and the quotes inside the bundle id are
// escaped.
TEST(RemoteOptOutBodyTest, EveryMemberIsWrittenAlsoWhenNobodyFilledIt) {
    OptOutRequestData request;
    request.sensorsdata.bundleId = "com.quillora \"kids\"";
    EXPECT_EQ(RemoteOptOutManager::Body(request),
              R"({"appsflyer":{"identityValue":"","propertyId":"","apiToken":""},"mixpanel":{"distinctId":"","projectToken":""},)"
              R"("sensorsdata":{"distinctId":"","isLoginId":false,"bundleId":"com.quillora \"kids\""}})");
}

// Short frames: the framework's request restarts a request that shows no progress for 8 s of
// game time, and the first request of a process waits for the transfer library to load.
constexpr float FrameSeconds = 0.001f;

// The module over a loopback backend that mounts the development backend's collector.
class TBAnalyticsOptOutTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();  // the web view's overlay
        // The store lies under the test's data path; the events file that Lines() reads comes from
        // it.
        collector = std::make_unique<devbackend::AnalyticsCollectorBackend>(dataPath() / "store");
        server.server().Post(devbackend::AnalyticsCollectorBackend::CollectPath,
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 int status = 200;
                                 response.set_content(collector->HandleCollect(request.body, status), "application/json");
                                 response.status = status;
                             });
        // These two routes are registered before Mount adds the rest. The server takes the first
        // route that matches, so optOutAnswer keeps its effect even if Mount brings the same path.
        server.server().Post(devbackend::AnalyticsCollectorBackend::OptOutPath,
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 int status = 200;
                                 // The collector handles the request even when optOutAnswer
                                 // replaces its reply: a test changes what the client hears, not
                                 // what the backend does.
                                 const std::string answer = collector->HandleOptOut(request.body, status);
                                 response.set_content(optOutAnswer.empty() ? answer : optOutAnswer, "application/json");
                                 response.status = status;
                             });
        // The rest, the engine vendor's privacy pages among them, as the development backend has them.
        collector->Mount(server.server());
        server.Start();
        // Sends the privacy service's requests to the loopback server as well, so the page is a
        // local one.
        engine::DataPrivacy::SetServiceAddress(server.Url("/"));
        core.gameInformationData.region = TB::Base::TBBaseRegion::Global;
        core.gameInformationData.regionsEndpoints = {{"Global", server.Url("/")}};
        TB::Base::TBBaseUIS::SetCoreDataSource([this] { return &core; });
    }
    // From the user to the used: the module goes while the engine still runs, and the server last.
    // It is stopped before the fixture's members are destroyed, as its handlers use the collector
    // and optOutAnswer.
    void TearDown() override {
        module.reset();
        EngineTest::TearDown();
        server.Stop();
    }

    // Stands for the start of one run of the app and can be called again for the next, because the
    // stored opt-outs are kept outside the module. The privacy controller is told that the backend
    // data is there before the collector starts to send.
    void StartModule() {
        auto data = TB::Analytics::testing::SensorsConfigured();
        data.analyticsInformationData.mixpanelEnable = true;
        data.analyticsInformationData.mixpanelToken = "project-token";
        module = std::make_unique<TBAnalytics>();
        module->Initialize(data);
        module->PrivacyController()->DoOnBackendDataReceived();
        TBAnalyticsCollector::Instance().Start();
    }
    // An empty queue is not enough, since a batch taken from it may still be on its way and
    // Lines() would read the file too early. Gives up after 5 s and returns false.
    bool Drained() {
        return StepUntilRealTime([] {
            auto& c = TBAnalyticsCollector::Instance();
            return c.PendingCount() == 0 && !c.IsSending();
        }, 5.0, FrameSeconds);
    }
    // "service event" per line, "optout" for the opt-out record.
    std::vector<std::string> Lines() {
        // Reads what the backend stored, not what the client believes it sent. If there is no file
        // yet, the list is empty.
        std::vector<std::string> lines;
        std::ifstream in(collector->EventsFile());
        for (std::string line; std::getline(in, line);) {
            const auto json = nlohmann::json::parse(line);
            lines.push_back(json.contains("optout") ? "optout"
                                                    : json["service"].get<std::string>() + " " + json["event"].get<std::string>());
        }
        return lines;
    }
    // Null when no web view is open or when it is not the headless one, so callers have to test it
    // before use.
    static sdk::webview::HeadlessWebView* Page() {
        auto* overlay = TB::Base::WebView::TBBaseWebView::Overlay();
        return overlay ? dynamic_cast<sdk::webview::HeadlessWebView*>(overlay->_webView.get()) : nullptr;
    }
    // Three things have to be true: the web view exists, it has a page, and the page has finished
    // loading.
    bool PageShown() {
        return StepUntilRealTime([] { return Page() && Page()->Page() && !Page()->IsLoading(); }, 5.0, FrameSeconds);
    }
    // The parent on the engine vendor's privacy page: taps Opt out or not, then closes it.
    void OnPrivacyPage(bool optOut) {
        // A failed assertion leaves just this helper, not the test that called it, and works here
        // only because the helper returns nothing.
        ASSERT_TRUE(PageShown()) << "the privacy page opens";
        if (optOut) {
            ASSERT_TRUE(Page()->ClickLink("Opt out"));
            // A frame passes before the second wait, so that the page still standing there is not
            // taken for the one the click leads to.
            Step();
            ASSERT_TRUE(PageShown());
        }
        TB::Base::WebView::TBBaseWebView::CloseWebView(false);
    }
    // Opens the overlay and presses its button, which only begins the opt-out; the caller sees it
    // through. The result is null if no overlay came up, and it still belongs to the module.
    TBAnalyticsPrivacyOverlay* OptOutInOverlay() {
        module->TryOptOut();
        auto* overlay = module->PrivacyController()->Overlay();
        if (overlay) overlay->_optOutButton->Press();
        return overlay;
    }

    engine::testing::LoopbackServer server;
    std::unique_ptr<devbackend::AnalyticsCollectorBackend> collector;
    std::string optOutAnswer;
    TB::Base::TBBaseRuntimeCoreData core;
    std::unique_ptr<TBAnalytics> module;
};

TEST_F(TBAnalyticsOptOutTest, AfterAConfirmedOptOutNoServiceSendsInThisRunOrTheNext) {
    // Logged before the module is started. The event is held back and must come out first, ahead
    // of TBAppStart.
    TBAnalytics::Instance().SensorsData().LogEvent("BeforeConsent");
    StartModule();
    RunFor(0.3f);
    module->Mixpanel().LogEvent("Hub", {{"From", "HubTap"}});
    ASSERT_TRUE(Drained());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"SensorsData BeforeConsent", "SensorsData TBAppStart", "Mixpanel Hub"}));

    auto* overlay = OptOutInOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(module->IsModuleOnScreen());
    OnPrivacyPage(true);
    // The attempt lasts until the page is closed and the backend has answered, so the checks below
    // see its final state.
    ASSERT_TRUE(StepUntilRealTime([&] { return !module->PrivacyController()->IsTryingToOptOut(); }, 5.0, FrameSeconds));
    EXPECT_TRUE(overlay->IsSuccessScreenShown());
    EXPECT_FALSE(module->IsAnalyticsEnabled());
    // The default of 1 means that a key never written would read as enabled; a 0 proves that the
    // opt-out was stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TBAnalyticsPlayerPrefs::AnalyticsEnabledKey, 1), 0);
    for (const char* key : {TBAnalyticsPlayerPrefs::SensorsDataOptOutKey, TBAnalyticsPlayerPrefs::MixpanelOptOutKey,
                            TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey}) {
        EXPECT_TRUE(TBAnalyticsPlayerPrefs::IsSet(key)) << key;
    }

    module->SensorsData().LogEvent("AfterOptOut");
    module->Mixpanel().LogEvent("AfterOptOut");
    module->EngineAnalytics().LogEvent("AfterOptOut");
    // That nothing is sent cannot be awaited by a condition, so a fixed 0.2 s of real time gives a
    // stray event the chance to arrive.
    StepForRealTime(0.2, FrameSeconds);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"SensorsData BeforeConsent", "SensorsData TBAppStart", "Mixpanel Hub", "optout"}));
    // The raw text is searched instead of the parsed lines, so the token would be found in
    // whichever member it was stored.
    std::ifstream in(collector->EventsFile());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("project-token"), std::string::npos) << "the project token is not kept";

    overlay->_closeButton->button()->Press();
    EXPECT_FALSE(module->IsModuleOnScreen());

    // The next run: nothing starts, no session events.
    module.reset();
    // The first module is gone, and the new one gets the same data with the services enabled. The
    // stored opt-outs alone keep them from starting.
    StartModule();
    EXPECT_FALSE(module->SensorsData().IsInitialized());
    EXPECT_FALSE(module->Mixpanel().IsInitialized());
    EXPECT_EQ(module->SessionTracker(), nullptr);
    module->TryOptOut();
    EXPECT_TRUE(module->PrivacyController()->Overlay()->IsSuccessScreenShown()) << "nothing is left to opt out";
}

TEST_F(TBAnalyticsOptOutTest, AnUnconfirmedOptOutChangesNothingAndCanBeTriedAgain) {
    StartModule();
    // The reply has status 200 but no code, so it confirms nothing, and both services of the
    // request keep running.
    optOutAnswer = "{}";
    auto* overlay = OptOutInOverlay();
    OnPrivacyPage(true);
    ASSERT_TRUE(StepUntilRealTime([&] { return !module->PrivacyController()->IsTryingToOptOut(); }, 5.0, FrameSeconds));
    EXPECT_TRUE(module->IsAnalyticsEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TBAnalyticsPlayerPrefs::AnalyticsEnabledKey, 1), 1);
    EXPECT_FALSE(TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::SensorsDataOptOutKey));
    EXPECT_TRUE(module->SensorsData().IsInitialized()) << "still sending";
    EXPECT_TRUE(TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey))
        << "the local service that succeeded stays opted out";
    // The lists hold what is still to be opted out. Engine analytics succeeded and left the local
    // one; SensorsData and Mixpanel remain as the two remote ones.
    EXPECT_EQ(module->PrivacyController()->LocalServices().size(), 0u);
    EXPECT_EQ(module->PrivacyController()->RemoteServices().size(), 2u) << "the failed ones wait for the next attempt";
    EXPECT_FALSE(overlay->IsSuccessScreenShown());

    // Without the replacement the collector's own reply goes out again, and that one confirms.
    optOutAnswer.clear();
    overlay->ShowOptOutScreen();
    // The second attempt covers just the two remote services. No privacy page opens this time, so
    // none is waited for or closed.
    overlay->_optOutButton->Press();
    ASSERT_TRUE(StepUntilRealTime([&] { return !module->PrivacyController()->IsTryingToOptOut(); }, 5.0, FrameSeconds));
    EXPECT_FALSE(module->IsAnalyticsEnabled());
    EXPECT_TRUE(overlay->IsSuccessScreenShown());
}

TEST_F(TBAnalyticsOptOutTest, ClosingThePrivacyPageWithoutOptingOutKeepsTheEngineServiceSending) {
    StartModule();
    OptOutInOverlay();
    // Closing the page is the answer "no" for the engine service alone. The analytics setting goes
    // off only when no service is left, so this one keeps it on.
    OnPrivacyPage(false);
    ASSERT_TRUE(StepUntilRealTime([&] { return !module->PrivacyController()->IsTryingToOptOut(); }, 5.0, FrameSeconds));
    EXPECT_TRUE(module->EngineAnalytics().IsInitialized());
    EXPECT_FALSE(TBAnalyticsPlayerPrefs::IsSet(TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey));
    EXPECT_FALSE(module->EngineAnalytics().IsOptingOut()) << "the helper is gone";
    EXPECT_TRUE(module->IsAnalyticsEnabled()) << "one service still sends";
}

TEST_F(TBAnalyticsOptOutTest, WithoutThePrivacyServiceTheEngineOptOutFails) {
    StartModule();
    // Changed after StartModule, so the module itself has started normally and only the opt-out
    // meets the missing service.
    engine::DataPrivacy::SetServiceAddress("");
    OptOutInOverlay();
    // No page is closed by hand here: the attempt has to end by itself, or this wait would use up
    // its 5 s and fail.
    ASSERT_TRUE(StepUntilRealTime([&] { return !module->PrivacyController()->IsTryingToOptOut(); }, 5.0, FrameSeconds));
    EXPECT_EQ(TB::Base::WebView::TBBaseWebView::Overlay(), nullptr) << "no page to open";
    EXPECT_TRUE(module->EngineAnalytics().IsInitialized());
}

TEST_F(TBAnalyticsOptOutTest, TheBackKeyClosesTheOverlayOnlyWhileNothingIsProcessing) {
    StartModule();
    module->TryOptOut();
    auto* overlay = module->PrivacyController()->Overlay();
    // Brings up the processing screen without a real opt-out, so the back key meets a state that
    // lasts as long as the test needs it.
    overlay->ShowOptOutProcessingScreen();
    engine::Input::InjectBackKey();
    Step();
    EXPECT_TRUE(module->IsModuleOnScreen());
    // Back on the normal screen the same key closes the overlay, which shows that the first press
    // was refused for the processing alone.
    overlay->ShowOptOutScreen();
    engine::Input::InjectBackKey();
    Step();
    Step();
    EXPECT_FALSE(module->IsModuleOnScreen());
}

}  // namespace
