// The framework root drives the fetch: it starts once every module has initialised, its answer
// reaches the modules as bus events, and a re-fetch request asks the backend again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataFetchTestSupport.h"
#include "LoopbackRegionServer.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/SceneManager.h"

namespace TB::Base {
namespace {

using namespace EventAggregator;
using testing::LoopbackRegionServer;
using ::testing::ElementsAre;

// The value of customGameData is a JSON text that itself contains JSON. It is passed on as
// printed, so its outer quotes and backslashes are still there in the event and in the record.
constexpr const char* Answer =
    R"({"code":0,"gameData":{"countryCode":"cn","region":"China"},"accountData":{"a":1},)"
    R"("parentsLockData":{"p":true},"customGameData":"{\"k\":1}"})";

// Starts the framework root against a loopback server and writes each bus event to one shared
// journal, so a test can compare the order of events across modules.
class TBBaseFetchWiringTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        // Both regions point at the same server, so its request count covers the two together.
        WriteResource("TBBase/TBBaseDataFetcherUrls.json",
                      R"({"CNDataUrlBaseProduction": ")" + server.BaseUrl() + R"(", "USDataUrlBaseProduction": ")" +
                          server.BaseUrl() + R"("})");
        TBFrameworkRegistry::RegisterStartupHooks();
        // The scene's own function is empty; what matters is that loading it sets off the startup
        // hooks registered above.
        engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
        // The subscriptions are made before StartApp loads the scene, otherwise the first events
        // of the start would be missing from the journal.
        Record<OnAllModulesInitializedEvent>("all modules initialized");
        Record<OnDataFetchStartedEvent>("fetch started");
        Record<OnDataFetchNotAllowedEvent>("fetch not allowed");
        Record<OnDataFetchedEvent>("fetched");
        Record<OnGameDataReceivedEvent>("game data");
        Record<OnAllDataReceivedEvent>("all data");
        RecordText<OnAccountReceiveDataEvent>("account");
        RecordText<OnParentsLockDataEvent>("parents lock");
        RecordText<OnCustomGameReceiveDataEvent>("custom");
        TBBaseEventAggregator::GetEvent<OnDataFetchFailureEvent>().Subscribe(
            OnDataFetchFailureEvent::EventAction([this](int code) { journal.push_back("failure " + std::to_string(code)); }));
    }

    template <class TEvent>
    void Record(const char* name) {
        // The lambda keeps the bare pointer, so the name must outlive the subscription; the
        // callers pass string literals.
        TBBaseEventAggregator::GetEvent<TEvent>().Subscribe(
            typename TEvent::EventAction([this, name] { journal.push_back(name); }));
    }
    template <class TEvent>
    void RecordText(const char* name) {
        // The inner parentheses make a std::string first. Without them two character pointers
        // would be added, which does not compile.
        TBBaseEventAggregator::GetEvent<TEvent>().Subscribe(
            typename TEvent::EventAction([this, name](const std::string& text) { journal.push_back(name + (" " + text)); }));
    }

    void StartApp(bool killOutgoingTraffic) {
        // The privacy policy setting is the same in each run, so outgoing traffic is the one
        // switch that varies between tests.
        WriteRuntimeData(std::string(R"({"baseInformationData":{"killPrivacyPolicy":true,"killOutgoingTraffic":)") +
                         (killOutgoingTraffic ? "true" : "false") + "}}");
        engine::SceneManager::LoadScene("TBStarter");
        Step();
    }

    LoopbackRegionServer server;
    std::vector<std::string> journal;
};

TEST_F(TBBaseFetchWiringTest, TheAnswerReachesTheModulesInOrderAfterEveryModuleHasInitialised) {
    server.Answer(Answer);
    StartApp(false);
    // Waiting for at least eight entries and then settling gives a surplus event time to arrive,
    // and the exact list below would then fail.
    ASSERT_TRUE(WaitFor([&] { return journal.size() >= 8; }));
    Settle();
    EXPECT_THAT(journal, ElementsAre("all modules initialized", "fetch started", "fetched", "game data",
                                     R"(account {"a":1})", R"(parents lock {"p":true})", R"(custom "{\"k\":1}")",
                                     "all data"));
    const auto& game = TBBase::Current()->RuntimeCoreData().gameInformationData;
    EXPECT_EQ(game.countryCode, TBBaseCountryCode::CN);
    EXPECT_EQ(game.customGameData, R"("{\"k\":1}")");
    EXPECT_EQ(server.RequestCount(), 2) << "the first start races both regions";

    // Emptying the journal stops the earlier "all data" from ending the next wait at once, and
    // makes front() the first event of the re-fetch.
    journal.clear();
    TBBaseEventAggregator::GetEvent<OnDataReFetchRequestedEvent>().Publish();
    ASSERT_TRUE(WaitFor([&] { return !journal.empty() && journal.back() == "all data"; }));
    EXPECT_EQ(journal.front(), "fetch started");
    // The first start made two requests, one per region. The re-fetch adds a single one, which
    // brings the total to 3.
    EXPECT_EQ(server.RequestCount(), 3) << "the re-fetch asks the remembered region only";
}

TEST_F(TBBaseFetchWiringTest, KilledOutgoingTrafficMakesNoRequest) {
    StartApp(true);
    // There is no final event to wait for here, so the loop runs on for a while to let an unwanted
    // request show itself.
    Settle();
    EXPECT_THAT(journal, ElementsAre("all modules initialized", "fetch not allowed"));
    EXPECT_TRUE(log().Contains("Outgoing traffic is not allowed. Data fetching will not start. | HasDeclinedAgreement = False"));
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(TBBaseFetchWiringTest, AnErrorCodeBecomesTheFailureEventAndNoModuleData) {
    server.Answer(R"({"code":7,"msg":"m","message":"busy"})");
    StartApp(false);
    // Without the connection screen the failure is fetched again in the background, six times.
    ASSERT_TRUE(WaitFor([&] { return std::count(journal.begin(), journal.end(), "failure 7") == 7; }));
    // The first attempt and six repeats make seven failures. Settling afterwards would let an
    // eighth attempt appear and break the counts below.
    Settle();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fetch started"), 7);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "failure 7"), 7);
    EXPECT_EQ(journal.front(), "all modules initialized");
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](const std::string& e) { return e == "fetched"; }));
    // The log line joins the code with both text fields of the answer, "msg" first and "message"
    // after it.
    EXPECT_TRUE(log().Contains("Error received from backend data: 7 - m - busy"));
    EXPECT_TRUE(log().Contains("Data Fetching Failed - ConnectToTBBackendFailed"));
}

}  // namespace
}  // namespace TB::Base
