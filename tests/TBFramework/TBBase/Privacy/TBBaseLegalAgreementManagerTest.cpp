/*
 * Exercises the legal agreement check from start to finish against a loopback HTTP server that
 * plays the privacy service. Resource files describe the build, PlayerPrefs hold what an earlier
 * run agreed to, and the served JSON carries the region and policy version. Most tests put these
 * in place and then call Decide, which runs until a status lands in outcomes or the popup is on
 * screen, after which Tap walks through the panels. The served answer has to be set before Decide,
 * since the fetch gets whatever is there at that moment. The request handler and the test body
 * share the answer and the recorded request under one mutex.
 */
#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementManager.h"

#include <gmock/gmock.h>

#include <mutex>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUIPanel.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyConsoleCommand.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataFetcher.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyPopupAnalytics.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/Application.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"

namespace {

using namespace TB::Base;
using Status = TBBaseLegalAgreementStatus;
using engine::PlayerPrefs;

class TBBaseLegalAgreementManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TBFrameworkRegistry::RegisterPrefabs();
        // The server runs this handler on a thread of its own, so everything it shares with the
        // test body is touched under the lock. The route is in place before Start, so the first
        // request already finds it.
        server.server().Get("/gms/privacy/", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            seenHeaders = request.headers;
            // The kept text begins with the question mark itself, as the expected query does. This
            // relies on the request having a query, because substr throws when find returns npos.
            seenQuery = request.target.substr(request.target.find('?'));
            response.status = 200;
            response.set_content(answer, "application/json");
        });
        server.Start();
        UsePrivacyService(server.Url(""));
    }
    // Just the fetch address varies. The terms, default policy and child protection pages stay
    // fixed, so tests can compare opened links with them.
    void UsePrivacyService(const std::string& base) {
        WriteResource("TBBase/TBPrivacyPolicyUrls.json",
                      R"({"ProductionUrl":")" + base + R"(","TermsOfServiceUrl":"https://terms.example/tos",)"
                      R"("DefaultPrivacyPolicyUrl":"https://policy.example/default","ChildProtectionUrl":"https://policy.example/children"})");
    }
    // Replaces the whole body that later requests receive. Code 0 stands for a usable answer here;
    // the table of default-record cases shows a nonzero code being refused.
    void Answer(const std::string& region, int version, int code = 0) {
        std::lock_guard lock(mutex);
        answer = R"({"code":)" + std::to_string(code) + R"(,"msg":"nope","data":{"version":)" + std::to_string(version) +
                 R"(,"region":")" + region + R"(","url":"https://policy.example/fetched"}})";
    }
    // The base text is pasted between the braces of baseInformationData, so it must be bare JSON
    // members without braces of their own, or empty. Country code 2 is CN and 0 is Unknown in
    // TBBaseCountryCode.
    void Build(const std::string& base = "", int countryCode = 0, const std::string& platform = "GooglePlay") {
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"platform":")" + platform +
                          R"(","bundleIdentifier":"com.tobrik.quillora","bundleVersion":"1.2.3"},"baseInformationData":{)" + base +
                          R"(},"gameInformationData":{"countryCode":)" + std::to_string(countryCode) + "}}");
    }
    // Leaves the preferences as an earlier run would have. The agreed key is set to 1 whatever the
    // status, so pass a status that fits an agreement.
    void Store(Status status, int agreedVersion) {
        PlayerPrefs::SetInt(TBPrivacyPolicyDataHelper::StatusOfPrivacyPolicyKey, static_cast<int>(status));
        PlayerPrefs::SetInt(TBPrivacyPolicyDataHelper::HasAgreedPrivacyPolicyKey, 1);
        PlayerPrefs::SetInt(TBPrivacyPolicyDataHelper::AgreedPrivacyPolicyVersionKey, agreedVersion);
    }
    // Runs the gate until it reports or shows its popup.
    void Decide() {
        // The answer comes over a real socket, so the wait goes by real time instead of a fixed
        // number of frames. A failed ASSERT in here leaves this helper alone; the calling test
        // carries on.
        TBBaseLegalAgreementManager::Instance().Initialize();
        // Statuses are collected in a list, so a callback that fires twice shows up as a second
        // element instead of overwriting the first.
        TBBaseLegalAgreementManager::HandleLegalCheck([this](Status status) { outcomes.push_back(status); });
        ASSERT_TRUE(StepUntilRealTime([this] { return !outcomes.empty() || Popup(); }));
    }
    // An inactive popup counts as none, so nullptr means that nothing is on screen, not that no
    // popup object exists.
    static TBPrivacyPolicyPopupUI* Popup() {
        auto* popup = engine::GameObject::FindObjectOfType<TBPrivacyPolicyPopupUI>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }
    // Taps a button of the panel on screen once it is ready; answers the panel's name.
    std::string Tap(bool agree) {
        TBPrivacyPolicyPopupUIPanel* shown = nullptr;
        RunUntil([&] {
            // Cleared on each pass, because a panel found ready in an earlier pass may be gone by
            // now. If several are ready, the last one found wins.
            shown = nullptr;
            if (auto* popup = Popup()) {
                for (auto* panel : popup->gameObject()->GetComponentsInChildren<TBPrivacyPolicyPopupUIPanel>()) {
                    if (panel->IsReady()) shown = panel;
                }
            }
            return shown != nullptr;
        });
        // Gives the caller a name that matches no panel, so its comparison fails readably instead
        // of a null panel being used.
        if (!shown) return "nothing";
        // The name is copied before the press, since the press may close the popup and take the
        // panel with it.
        const std::string name = shown->gameObject()->name();
        (agree ? shown->_agreeButton : shown->_cancelButton)->Press();
        Step();
        return name;
    }
    // Takes the lock itself, so it must not be called while the test already holds the mutex. A
    // header that was not sent reads as an empty string, and names match whatever their case.
    std::string Header(const std::string& name) {
        std::lock_guard lock(mutex);
        auto it = seenHeaders.find(name);
        return it == seenHeaders.end() ? std::string() : it->second;
    }

    engine::testing::LoopbackServer server;
    std::mutex mutex;  // guards answer, seenHeaders, seenQuery
    std::string answer;
    httplib::Headers seenHeaders;
    std::string seenQuery;
    std::vector<Status> outcomes;
};

// A fetched region of Global settles the check without a popup, although the offline switch is on:
// that switch matters when there is no privacy data.
TEST_F(TBBaseLegalAgreementManagerTest, RegionGlobalNeedsNoAgreementEvenWithTheOfflineSwitch) {
    Build(R"("privacyPolicyShowPopupInOfflineState":true)");
    Answer("Global", 4);
    Decide();
    EXPECT_THAT(outcomes, ::testing::ElementsAre(Status::NoNeeded));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TBPrivacyPolicy::GetURL(), "https://policy.example/fetched");
    EXPECT_EQ(Header("x-app-api-version"), "1");
    EXPECT_EQ(Header("x-app-identifier"), "com.tobrik.quillora");
    EXPECT_EQ(Header("x-app-version"), "1.2.3");
    // The platform GooglePlay is sent in lower case in both header and query, while the language
    // keeps its capital in the header and loses it in the query.
    EXPECT_EQ(Header("x-app-platform"), "googleplay");
    EXPECT_EQ(Header("Language"), "English");
    // Locked after the Header calls, not before: each of them takes this same non-recursive mutex,
    // and locking it twice on one thread is undefined.
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenQuery, "?bundle-identifier=com.tobrik.quillora&platform=googleplay&language=english&api-version=1");
}

// The full path of a first agreement: region China brings up the popup, two agreeing taps finish
// it, and status and fetched version 4 are written to PlayerPrefs.
TEST_F(TBBaseLegalAgreementManagerTest, InChinaThePopupAsksAndTheAgreementIsStoredWithItsVersion) {
    Build("", 2);
    Answer("China", 4);
    Decide();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(outcomes.empty()) << "the outcome waits for the popup";
    EXPECT_EQ(Tap(true), "FirstStepPanel");
    EXPECT_EQ(Tap(true), "AgeGuardPanel");
    // The status is checked after half a second, which leaves the last panel time to close and the
    // popup to be disposed.
    RunFor(0.5f);
    EXPECT_THAT(outcomes, ::testing::ElementsAre(Status::Accepted));
    // Checked as a bare number because the status is saved as an int; renumbering the enum would
    // change the meaning of agreements already stored.
    EXPECT_EQ(PlayerPrefs::GetInt(TBPrivacyPolicyDataHelper::StatusOfPrivacyPolicyKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(TBPrivacyPolicyDataHelper::AgreedPrivacyPolicyVersionKey), 4);
    EXPECT_EQ(Popup(), nullptr) << "disposed after the agreement";
    auto& sensors = TB::Analytics::TBAnalytics::Instance().SensorsData();
    EXPECT_EQ(sensors.CachedEventCount(), 3) << "the three steps' answers, kept until the service is ready";
    // A second send after the popup's own must leave the count at 3 instead of raising it to 6.
    TBPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents();
    EXPECT_EQ(sensors.CachedEventCount(), 3) << "never twice";
}

// Region and country come from different places: the served region China makes the popup appear,
// while the build's country code 0 keeps the events from being sent or marked as tracked.
TEST_F(TBBaseLegalAgreementManagerTest, TheEventsGoOutOnlyWhenTheCountryIsChina) {
    Build("", 0);
    Answer("China", 4);
    Decide();
    Tap(true);
    Tap(true);
    RunFor(0.5f);
    EXPECT_THAT(outcomes, ::testing::ElementsAre(Status::Accepted));
    EXPECT_EQ(TB::Analytics::TBAnalytics::Instance().SensorsData().CachedEventCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(TBPrivacyPolicyDataHelper::HasTrackedPrivacyPolicyEventsKey), 0);
}

TEST_F(TBBaseLegalAgreementManagerTest, AStoredAgreementAgainstTheFetchedVersion) {
    struct Case {
        int stored, fetched;
        bool popup;
    };
    // An agreement holds as long as the fetched version is not higher than the stored one: 3
    // against 4 asks again, 3 against 3 or 2 does not.
    for (const Case c : {Case{3, 4, true}, Case{3, 3, false}, Case{3, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " vs " + std::to_string(c.fetched));
        Restart();
        TBFrameworkRegistry::RegisterPrefabs();
        // The list belongs to the fixture and outlives Restart. With an old status left in it,
        // Decide would stop waiting at once and the case would check the previous result.
        outcomes.clear();
        Build("", 2);
        Store(Status::Accepted, c.stored);
        Answer("China", c.fetched);
        Decide();
        if (!c.popup) {
            EXPECT_THAT(outcomes, ::testing::ElementsAre(Status::Accepted));
            continue;
        }
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Tap(true), "UpdatePrivacyStepPanel") << "a changed policy starts with the update step";
    }
}

// When the fetch yields no usable data, the stored status and the offline switch decide. Country
// code 2 alone brings up no popup: with nothing stored and the switch off, the result is NoNeeded.
TEST_F(TBBaseLegalAgreementManagerTest, WithoutPrivacyDataTheDefaultRecordDecides) {
    struct Case {
        const char* name;
        std::string base;
        bool storedAccepted;
        const char* answer;  // empty: the service is not there
        // Left empty for the case that shows the popup, since no status is reported until the user
        // has answered.
        std::vector<Status> outcome;
        bool popup;
    };
    const std::vector<Case> cases = {
        {"unreachable, accepted before", "", true, "", {Status::Accepted}, false},
        {"unreachable, nothing stored", "", false, "", {Status::NoNeeded}, false},
        {"unreachable, offline popup", R"("privacyPolicyShowPopupInOfflineState":true)", false, "", {}, true},
        {"backend error", "", false, R"({"code":7,"msg":"down"})", {Status::NoNeeded}, false},
        {"unreadable answer", "", false, "<html>", {Status::NoNeeded}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        TBFrameworkRegistry::RegisterPrefabs();
        outcomes.clear();
        Build(c.base, 2);
        if (c.storedAccepted) Store(Status::Accepted, 1);
        if (std::string(c.answer).empty()) {
            // Nothing listens on this port, so the connection is refused instead of running into a
            // long timeout.
            UsePrivacyService("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()));
        } else {
            // Points the address back at the live server, because an earlier case has moved it to
            // the closed port.
            UsePrivacyService(server.Url(""));
            // The lock ends with this block, before Decide. Held any longer, it would block the
            // handler that has to serve the answer.
            std::lock_guard lock(mutex);
            answer = c.answer;
        }
        Decide();
        EXPECT_EQ(outcomes, c.outcome);
        EXPECT_EQ(Popup() != nullptr, c.popup);
        // Version 0 shows that the default record is in use and that nothing from the failed
        // answer got into it.
        EXPECT_EQ(TBBaseLegalAgreementManager::PrivacyPolicyData().version, 0);
    }
    // Looked up after the loop, so the log has to keep the lines of earlier cases across Restart.
    // The text joins the served code 7 and its message.
    EXPECT_TRUE(log().Contains("Error received from backend data: 7 - down"));
    EXPECT_TRUE(log().Contains("Error trying to parse response from backend: "));
}

TEST_F(TBBaseLegalAgreementManagerTest, AChinaPIPLAndroidBuildNeedsNoAgreementAndDoesNotWait) {
    Build(R"("tbChinaPIPLEnabled":true)", 2, "Huawei");
    Answer("China", 4);
    // Decide is not used here, because it steps frames while waiting and would hide whether the
    // status came within the call itself.
    TBBaseLegalAgreementManager::Instance().Initialize();
    TBBaseLegalAgreementManager::HandleLegalCheck([this](Status status) { outcomes.push_back(status); });
    EXPECT_THAT(outcomes, ::testing::ElementsAre(Status::NoNeeded)) << "at once, before the fetch ends";
    // Lets the China answer arrive before looking for a popup; checked earlier, its absence would
    // prove nothing.
    StepUntilRealTime([] { return !TBPrivacyPolicyDataFetcher::Instance()->IsFetching(); });
    EXPECT_EQ(Popup(), nullptr);
}

// The second check comes while the first still waits for an answer, and must not build another
// popup on top.
TEST_F(TBBaseLegalAgreementManagerTest, ACheckWhileThePopupShowsLeavesTheOnePopup) {
    Build("", 2);
    Answer("China", 4);
    Decide();
    TBBaseLegalAgreementManager::HandleLegalCheck([this](Status status) { outcomes.push_back(status); });
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<TBPrivacyPolicyPopupUI>().size(), 1u);
}

TEST_F(TBBaseLegalAgreementManagerTest, LinksOpenTheirPagesAndARefusalClosesTheApp) {
    Build("", 2);
    Answer("China", 4);
    Decide();
    RunFor(0.6f);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The references carry their own quotation marks, as the popup receives them. The fourth is
    // unknown and opens nothing, hence three opened pages.
    for (const char* reference : {"\"tos\"", "\"privacy\"", "\"childrenprotection\"", "\"other\""}) {
        popup->_firstStepPanel->OnHrefTextTapped.Invoke(reference);
    }
    const auto& opened = engine::Application::OpenedURLs();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://terms.example/tos");
    EXPECT_EQ(opened[1], "https://policy.example/fetched");
    // With a start position of 0, rfind is a prefix test, so the rest of the query may vary.
    EXPECT_EQ(opened[2].rfind("https://policy.example/children?bundle-identifier=com.tobrik.quillora", 0), 0u) << opened[2];
    EXPECT_EQ(Tap(false), "FirstStepPanel");
    // One refusal leads on to SecondStepPanel; the second one requests the quit. The callback gets
    // no status for a refusal, so outcomes stays empty.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_EQ(Tap(false), "SecondStepPanel");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(outcomes.empty());
}

// Clearing removes the agreement, its status and the tracking mark but keeps the agreed version,
// then shows a generic popup whose right button quits the app.
TEST_F(TBBaseLegalAgreementManagerTest, TheConsoleCommandForgetsTheAgreementButNotItsVersion) {
    Build("", 2);
    Store(Status::Accepted, 4);
    PlayerPrefs::SetInt(TBPrivacyPolicyDataHelper::HasTrackedPrivacyPolicyEventsKey, 1);
    TBPrivacyPolicyConsoleCommand::ClearPrivacyPolicyPopupData();
    for (const char* key : {TBPrivacyPolicyDataHelper::HasAgreedPrivacyPolicyKey,
                            TBPrivacyPolicyDataHelper::HasTrackedPrivacyPolicyEventsKey,
                            TBPrivacyPolicyDataHelper::StatusOfPrivacyPolicyKey}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(TBPrivacyPolicyDataHelper::AgreedPrivacyPolicyVersionKey), 4);
    Step();
    auto* popups = GenericPopup::TBGenericPopupManager::Current();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(popups->CurrentPopupUI(), nullptr);
    popups->CurrentPopupUI()->rightButton->Press();
    Step();
    EXPECT_TRUE(engine::Application::IsQuitRequested());

    // Saved before the restart so that the next run starts from the cleared keys and the version
    // that was kept.
    PlayerPrefs::Save();
    Restart();
    TBFrameworkRegistry::RegisterPrefabs();
    Answer("China", 4);
    Decide();
    ASSERT_NE(Popup(), nullptr);
    // Stored and fetched version are both 4, yet the popup returns because the agreement is gone.
    // Without an agreement the flow is that of a new user.
    EXPECT_EQ(Tap(true), "FirstStepPanel") << "the first step, not the update step";
}

}  // namespace

namespace {

// Goes through the real startup hooks instead of calling the manager, to show that the popup holds
// back module initialisation.
TEST_F(TBBaseLegalAgreementManagerTest, TheFrameworkInitialisesItsModulesOnlyAfterTheAgreement) {
    Build(R"("killPrivacyPolicy":false)", 2);
    Answer("China", 4);
    TBFrameworkRegistry::RegisterStartupHooks();
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
    bool initialised = false;
    using EventAggregator::OnAllModulesInitializedEvent;
    // Subscribed before the scene loads, so an event sent too early would be noticed.
    EventAggregator::TBBaseEventAggregator::GetEvent<OnAllModulesInitializedEvent>().Subscribe(
        OnAllModulesInitializedEvent::EventAction([&] { initialised = true; }));
    engine::SceneManager::LoadScene("TBStarter");
    ASSERT_TRUE(StepUntilRealTime([] { return Popup() != nullptr; }));
    RunFor(1.0f);
    EXPECT_FALSE(initialised) << "the modules wait for the agreement";
    Tap(true);
    Tap(true);
    RunFor(0.5f);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(log().Contains("Legal Checked status = Accepted"));
}

}  // namespace
