/*
 * Checks how the backend fetch chooses between two regions, played by two loopback servers, and
 * how each cycle ends. FetchData asks both regions, or just the remembered one if a region is
 * stored, and the first usable or erroneous answer ends the cycle. Transport failures end it once
 * no asked region is left. The fixture records the complete and failure events, and the tests
 * compare them with the request counts, the stored region and the log. Answers are often held and
 * released by hand, so that the order of arrival is fixed and not left to thread timing.
 */
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DataFetchTestSupport.h"
#include "LoopbackRegionServer.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrl.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcherUrlManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base {
namespace {

using testing::LoopbackRegionServer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests write this preference to preset a region and read it back to see what a cycle has stored
// or forgotten.
constexpr const char* RegionKey = TBBaseDataFetcherUrlManager::CachedFirstSucceedRequestUrlRegionKeyName;
constexpr const char* CnAnswer = R"({"code":0,"gameData":{"region":"China"}})";
constexpr const char* UsAnswer = R"({"code":0,"gameData":{"region":"Global"}})";

// The bundle identifier holds "&admin=1" on purpose: unescaped, it would add a parameter of its
// own to the query.
constexpr const char* RuntimeData = R"({
    "buildInformationData": {"bundleIdentifier": "com.Tobrik.Q&admin=1", "platform": "TBPad",
                             "defaultLanguage": "English", "supportedLanguages": ["English"]},
    "accountInformationData": {"enabled": true, "apiVersion": "5"},
    "parentsLockInformationData": {"apiVersion": "1"},
    "customGameDataInformationData": {"apiVersion": "2",
                                      "dataFetchingArguments": [{"key": "a", "value": "1"}, {"key": "b", "value": "2"}]}
})";
// Values are put in lower case before they are escaped, which is why "Q&admin=1" becomes
// "q%26admin%3D1" with a capital D. The custom arguments a=1 and b=2 are joined as "a,1;b,2", and
// these separators stay unescaped.
constexpr const char* ExpectedQuery =
    "bundle-identifier=com.tobrik.q%26admin%3D1&release-platform=tbpad&bundle-version=1.4.0&language=english"
    "&account-api-version=5&parentslock-api-version=1&customgamedata-api-version=2&customgamedata-arg=a,1;b,2";

// The two regions as two loopback servers; the fetcher's events are recorded.
class TBBaseDataFetcherTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        WriteRuntimeData(RuntimeData);
        engine::Application::SetVersion("1.4.0");
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // The runtime data, version, language and addresses that make up the expected request are
        // all in place before a test starts its first fetch.
        PointAt(cn.BaseUrl(), us.BaseUrl());
        TBBase::Instance();
        fetcher = TBBaseDataFetcher::Instance();
        // These recorders are added before any handler a test adds, so such a handler already
        // finds the current event in the vectors.
        fetcher->OnDataFetchComplete.Add([this](std::string text) { completes.push_back(text); });
        fetcher->OnDataFetchFailure.Add([this](int code) { failures.push_back(code); });
    }

    // The staging addresses keep pointing at the two servers even when a test replaces the
    // production ones.
    void PointAt(const std::string& cnBase, const std::string& usBase) {
        WriteResource("TBBase/TBBaseDataFetcherUrls.json",
                      R"({"CNDataUrlBaseProduction": ")" + cnBase + R"(", "USDataUrlBaseProduction": ")" + usBase +
                          R"(", "CNDataUrlBaseStaging": ")" + cn.BaseUrl("/staging") +
                          R"(", "USDataUrlBaseStaging": ")" + us.BaseUrl("/staging") + R"("})");
    }
    // Has the same form as a server's base address, but nothing listens there, so the region fails
    // at the transport level.
    static std::string ClosedBase() {
        return "http://127.0.0.1:" + std::to_string(LoopbackRegionServer::ClosedPort()) + "/?";
    }

    // Stays true once an event has been recorded, so a test that runs several cycles has to clear
    // the vectors or wait for a count.
    bool Ended() { return !completes.empty() || !failures.empty(); }
    std::string Remembered() {
        // The placeholder keeps a missing key apart from a key stored with an empty value.
        return engine::PlayerPrefs::HasKey(RegionKey) ? engine::PlayerPrefs::GetString(RegionKey) : "<none>";
    }

    LoopbackRegionServer cn;
    LoopbackRegionServer us;
    TBBaseDataFetcher* fetcher = nullptr;
    std::vector<std::string> completes;
    std::vector<int> failures;
};

TEST_F(TBBaseDataFetcherTest, BothRegionsAreAskedWithTheQueryOfTheBuild) {
    cn.AnswerHeld(CnAnswer);
    us.AnswerHeld(UsAnswer);
    fetcher->FetchData(false);
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Fetching);
    EXPECT_TRUE(fetcher->IsFetching());
    // Both answers are held, so the cycle is certain to be still running during the checks that
    // follow.
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 1 && us.RequestCount() == 1; }));

    // The recorded target is the path and query without scheme or host, so both regions must show
    // the same text.
    EXPECT_THAT(cn.Targets(), ElementsAre(std::string("/?") + ExpectedQuery));
    EXPECT_THAT(us.Targets(), ElementsAre(std::string("/?") + ExpectedQuery));
    EXPECT_TRUE(log().Contains("TBBaseDataFetcher: Starting data fetching from <color=red>CN</color> url: " +
                               cn.BaseUrl() + ExpectedQuery));
    EXPECT_TRUE(log().Contains("TBBaseDataFetcher: Starting data fetching from <color=cyan>US</color> url:" +
                               us.BaseUrl() + ExpectedQuery));

    fetcher->FetchData(false);  // no effect while fetching
    Settle();
    // One request per region makes two; a second cycle would have raised the sum to four.
    EXPECT_EQ(cn.RequestCount() + us.RequestCount(), 2);
    EXPECT_TRUE(completes.empty() && failures.empty());
}

TEST_F(TBBaseDataFetcherTest, FirstRegionToAnswerWinsAndIsRememberedTheLateOneIsIgnored) {
    cn.Answer(CnAnswer);
    us.AnswerHeld(UsAnswer);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));

    EXPECT_THAT(completes, ElementsAre(CnAnswer));
    EXPECT_EQ(Remembered(), "CN");
    EXPECT_TRUE(fetcher->IsCompleted());
    EXPECT_EQ(fetcher->FetchedDataUrl(), cn.BaseUrl() + ExpectedQuery);
    EXPECT_TRUE(log().Contains("TBBaseDataFetcher: Valid response received from: 127.0.0.1:" + std::to_string(cn.port())));

    us.Release();
    // The global request must have reached its server before its late answer can prove anything;
    // the settling time then lets that answer arrive and be ignored.
    ASSERT_TRUE(WaitFor([&] { return us.RequestCount() == 1; }));
    Settle();
    EXPECT_THAT(completes, ElementsAre(CnAnswer));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(Remembered(), "CN");

    // Later cycles ask the remembered region only.
    fetcher->FetchData(true);
    EXPECT_TRUE(log().Contains("Starting data fetching from <color=yellow>Cached</color> url: " + cn.BaseUrl() +
                               ExpectedQuery));
    ASSERT_TRUE(WaitFor([&] { return completes.size() == 2; }));
    // The China server goes from one request to two while the global one stays at one, so the
    // second cycle did not race the regions.
    EXPECT_EQ(cn.RequestCount(), 2);
    EXPECT_EQ(us.RequestCount(), 1);
}

TEST_F(TBBaseDataFetcherTest, FirstAnswerWithAnErrorCodeEndsTheCycle) {
    // An answer with a non-zero code still counts as an answer. It ends the cycle as completed,
    // without waiting for the other region, but stores neither region nor address.
    cn.Answer(R"({"code":5,"msg":"maintenance","message":"back soon"})");
    us.AnswerHeld(UsAnswer);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));

    EXPECT_THAT(failures, ElementsAre(5));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "TBBaseDataFetcher: Error received from backend data: 5 - maintenance - back soon"));
    EXPECT_TRUE(fetcher->IsCompleted());
    EXPECT_EQ(Remembered(), "<none>");
    EXPECT_EQ(fetcher->FetchedDataUrl(), "");

    us.Release();
    ASSERT_TRUE(WaitFor([&] { return us.RequestCount() == 1; }));
    Settle();
    // The global region's good answer comes after the cycle has ended and does not repair it.
    EXPECT_THAT(completes, IsEmpty());
    EXPECT_THAT(failures, ElementsAre(5));
}

TEST_F(TBBaseDataFetcherTest, AnswersWithoutAnIntegerCodeNeverPassAsSuccess) {
    struct Case {
        std::string body;
        std::string logLine;
    };
    // The first four bodies are not a complete JSON object and give the parse error. The others
    // parse but lack an integer code, so -1 is reported with whatever msg and message they hold:
    // {"msg":"no code"} gives "-1 - no code - " with an empty last part.
    const Case cases[] = {
        {"<html>busy</html>", "Error trying to parse response from backend: "},
        {R"({"code":0,"gameData":{"region":)", "Error trying to parse response from backend: "},  // cut short
        {"", "Error trying to parse response from backend: "},
        {R"([{"code":0}])", "Error trying to parse response from backend: "},
        {R"({"msg":"no code"})", "Error received from backend data: -1 - no code - "},
        {R"({"code":"0"})", "Error received from backend data: -1 -  - "},
        {R"({"code":null})", "Error received from backend data: -1 -  - "},
        {R"({"code":0.5})", "Error received from backend data: -1 -  - "},
    };
    for (const auto& c : cases) {
        // Without clearing, Ended would be true at once from the previous case, and the log check
        // could match an old line.
        failures.clear();
        log().Clear();
        // Each failed case forgets the region, so it is stored again every time round. That keeps
        // the global server out, as the zero count after the loop confirms.
        engine::PlayerPrefs::SetString(RegionKey, "CN");  // one region asked
        cn.Answer(c.body);
        fetcher->FetchData(true);
        ASSERT_TRUE(WaitFor([&] { return Ended(); })) << c.body;
        EXPECT_THAT(failures, ElementsAre(-1)) << c.body;
        EXPECT_THAT(completes, IsEmpty()) << c.body;
        EXPECT_TRUE(fetcher->IsCompleted()) << c.body;
        EXPECT_EQ(Remembered(), "<none>") << c.body;
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logLine)) << c.body;
    }
    EXPECT_EQ(us.RequestCount(), 0);
}

TEST_F(TBBaseDataFetcherTest, RememberedRegionFailingIsForgottenSoTheNextCycleRacesBoth) {
    // The global region is unreachable and the China one would answer, which shows that a
    // remembered region has no fallback within its cycle.
    PointAt(cn.BaseUrl(), ClosedBase());
    engine::PlayerPrefs::SetString(RegionKey, "US");
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));

    EXPECT_THAT(failures, ElementsAre(-1));
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Failed);
    EXPECT_EQ(Remembered(), "<none>");
    EXPECT_TRUE(log().Contains("TBBaseDataFetcher: Unable to fetch the US data, no more retrying."));
    EXPECT_EQ(cn.RequestCount(), 0);

    // With nothing remembered, this cycle asks both regions. The global one still fails, and the
    // China answer wins and is stored.
    cn.Answer(CnAnswer);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return !completes.empty(); }));
    EXPECT_EQ(cn.RequestCount(), 1);
    EXPECT_EQ(Remembered(), "CN");
}

TEST_F(TBBaseDataFetcherTest, ACycleStartedInsideTheFailureEventStillAsksTheRememberedRegion) {
    us.Answer("unavailable", 503);
    engine::PlayerPrefs::SetString(RegionKey, "US");
    fetcher->OnDataFetchFailure.Add([this](int) {
        // On the first failure the size is 1 and a new cycle starts; the second failure makes it
        // 2, which stops the chain.
        if (failures.size() == 1) fetcher->FetchData(true);  // the region is forgotten only after the event
    });
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return failures.size() == 2; }));
    Settle();

    EXPECT_THAT(failures, ElementsAre(-1, -1));
    EXPECT_EQ(us.RequestCount(), 2);
    // Had the region been forgotten before the event, the nested cycle would have raced both and
    // this count would be 1.
    EXPECT_EQ(cn.RequestCount(), 0);
    EXPECT_EQ(Remembered(), "<none>");
}

TEST_F(TBBaseDataFetcherTest, AStoredRegionOtherThanCnAsksTheGlobalAddressAlone) {
    us.Answer(UsAnswer);
    // Only "CN" selects the China address; another stored value goes to the global one, while the
    // log line further down names the region by the stored text.
    engine::PlayerPrefs::SetString(RegionKey, "XX");
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));
    EXPECT_THAT(completes, ElementsAre(UsAnswer));
    EXPECT_EQ(cn.RequestCount(), 0);
    EXPECT_EQ(Remembered(), "XX") << "a region is stored only when none is";

    us.Answer("down", 500);
    fetcher->FetchData(true);
    ASSERT_TRUE(WaitFor([&] { return !failures.empty(); }));
    EXPECT_TRUE(log().Contains("Unable to fetch the XX data, no more retrying."));
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Failed);
    EXPECT_EQ(Remembered(), "<none>");
}

TEST_F(TBBaseDataFetcherTest, EveryRegionFailingFailsTheCycleOnce) {
    // One region refuses the connection and the other answers with status 500. Both count as
    // failures, and the event is raised once for the cycle, not once for each region.
    PointAt(cn.BaseUrl(), ClosedBase());
    cn.Answer("oops", 500);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));
    Settle();

    EXPECT_THAT(failures, ElementsAre(-1));
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Failed);
    EXPECT_TRUE(log().Contains("Unable to fetch the CN data, no more retrying."));
    EXPECT_TRUE(log().Contains("Unable to fetch the US data, no more retrying."));
    EXPECT_EQ(Remembered(), "<none>");
}

TEST_F(TBBaseDataFetcherTest, ForcedFetchAbandonsTheRunningCycle) {
    // The first cycle's answers would fail it; the second cycle's succeed.
    const auto script = [](const std::string& good) {
        // The text is captured by value because the server calls the script after this helper has
        // returned. Request 1 gets the error code and later ones the good answer, each held until
        // the release.
        return [good](int request) {
            return LoopbackRegionServer::Reply{200, request == 1 ? R"({"code":5})" : good, true};
        };
    };
    cn.SetScript(script(CnAnswer));
    us.SetScript(script(UsAnswer));
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 1 && us.RequestCount() == 1; }));

    // Forcing a fetch in mid-cycle asks both regions again, as no region has been stored yet.
    fetcher->FetchData(true);
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Fetching);
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 2 && us.RequestCount() == 2; }));
    // The release frees the requests of both cycles together. If the first cycle were still heard,
    // its code 5 would appear among the failures.
    cn.Release();
    us.Release();
    ASSERT_TRUE(WaitFor([&] { return Ended(); }));
    Settle();

    EXPECT_THAT(failures, IsEmpty()) << "the abandoned cycle's answers are never seen";
    ASSERT_EQ(completes.size(), 1u);
    // Both regions are released at nearly the same time, so either may win.
    EXPECT_TRUE(completes[0] == CnAnswer || completes[0] == UsAnswer);
}

TEST_F(TBBaseDataFetcherTest, ForcedFetchAfterCompletionLetsTheEarlierRequestReportIntoTheNewCycle) {
    // The second request alone is held. The first cycle can thus complete from China while its
    // global request is still waiting at the other server.
    cn.SetScript([](int request) { return LoopbackRegionServer::Reply{200, CnAnswer, request == 2}; });
    us.AnswerHeld(UsAnswer);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return completes.size() == 1; }));

    // Unlike a forced fetch in mid-cycle, one made after completion does not drop the request left
    // over from the earlier cycle.
    fetcher->FetchData(true);  // asks the remembered China region; its answer is held
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 2; }));
    us.Release();  // the first cycle's global request is still running and now answers
    ASSERT_TRUE(WaitFor([&] { return completes.size() == 2; }));
    // The leftover global answer completes the second cycle, although that cycle asked China
    // alone.
    EXPECT_EQ(completes[1], UsAnswer);

    cn.Release();
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 2; }));
    Settle();
    // China's own answer now comes too late and adds no third event. The stored region stays "CN"
    // because the key was already set when the global answer won.
    EXPECT_EQ(completes.size(), 2u);
    EXPECT_EQ(Remembered(), "CN");
}

TEST_F(TBBaseDataFetcherTest, StagingTierAsksTheStagingAddressesWithTheSameQuery) {
    // The tier is chosen before the fetch. It changes the base address, and the query that follows
    // is the same as in production.
    TBBaseTestMode::Instance()->SetTierType(TBBaseTestModeTierType::Staging);
    cn.AnswerHeld(CnAnswer);
    us.AnswerHeld(UsAnswer);
    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 1 && us.RequestCount() == 1; }));
    EXPECT_THAT(cn.Targets(), ElementsAre(std::string("/staging?") + ExpectedQuery));
    EXPECT_THAT(us.Targets(), ElementsAre(std::string("/staging?") + ExpectedQuery));
}

// A developer's local settings may point the fetch at an endpoint that takes a token: the request
// carries it, no log line does.
TEST_F(TBBaseDataFetcherTest, ATokenInALocallyConfiguredEndpointIsSentButNeverLogged) {
    const auto settings = (dataPath() / "settings.local.json").string();
    std::ofstream(settings) << R"({"TBBaseDataFetcherUrls": {"CNDataUrlBaseProduction": ")" << cn.BaseUrl()
                            << R"(token=local-cn-5ecret&", "USDataUrlBaseProduction": ")" << us.BaseUrl()
                            << R"(client_secret=local-us-5ecret&"}})";
    // The address resource written in SetUp has no token, so finding one in the requests shows
    // that the local settings take precedence over it.
    TBBaseData::SetLocalSettingsPath(settings);
    cn.Answer(CnAnswer);
    us.Answer(UsAnswer);
    fetcher->FetchData(false);
    // The first answer can end the cycle before the other region's request has reached its server,
    // so both counts are awaited too.
    ASSERT_TRUE(WaitFor([&] { return cn.RequestCount() == 1 && us.RequestCount() == 1 && Ended(); }));
    Settle();
    EXPECT_THAT(cn.Targets(), ElementsAre(std::string("/?token=local-cn-5ecret&") + ExpectedQuery));
    // The value is masked while the parameter name and the rest of the address stay readable. The
    // last check looks for a piece of text that both values share, so it covers the whole log for
    // either region.
    EXPECT_TRUE(log().Contains("url: " + cn.BaseUrl() + "token=***&" + ExpectedQuery)) << log().Dump();
    EXPECT_TRUE(log().Contains("url:" + us.BaseUrl() + "client_secret=***&" + ExpectedQuery)) << log().Dump();
    EXPECT_FALSE(log().Contains("5ecret")) << log().Dump();
}

TEST_F(TBBaseDataFetcherTest, ARegionWhoseLastAttemptStalledCountsAsFailed) {
    PointAt(cn.BaseUrl(), ClosedBase());
    // The global region is refused, so the result of the cycle rests on the China request that
    // hangs.
    cn.AnswerHeld(CnAnswer);  // never answers while the request keeps restarting and stalling
    fetcher->FetchData(false);
    // Large steps: the stall time-outs run on game time.
    for (int frame = 0; frame < 400 && !Ended(); ++frame) {
        // Up to 400 steps of 0.25 s give 100 s of game time for the time-outs. The 2 ms pause in
        // each gives the server and request threads real time to work, under a second in total if
        // the loop runs to its end.
        Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Ended());
    EXPECT_THAT(failures, ElementsAre(-1));
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Failed) << "not taken as an answer";
    EXPECT_GE(cn.RequestCount(), 2) << "the stalled request was restarted";
}

TEST_F(TBBaseDataFetcherTest, RequestsThatCannotBeMadeFailInTheNextFrameWithoutRecursion) {
    // The space in the host makes the address unusable, so the request fails while it is being
    // created and no server is involved.
    PointAt("http://bad host/?", "http://bad host/?");
    fetcher->OnDataFetchFailure.Add([this](int) {
        // Starts a new cycle from inside the failure event until three failures are recorded.
        // Since each failure is reported in a later frame, the nested FetchData returns before the
        // next event and the calls do not pile up.
        if (failures.size() < 3) fetcher->FetchData(true);
    });
    fetcher->FetchData(false);
    ASSERT_TRUE(log().Contains("Error Configuring Web Request For Url: http://bad host/?")) << "answered during creation";
    // The log already shows the error at this point, but the event has not been raised, so a
    // caller gets control back before its handlers run.
    EXPECT_THAT(failures, IsEmpty()) << "not from inside FetchData";
    ASSERT_TRUE(WaitFor([&] { return failures.size() == 3; }));
    Settle(0.1);
    EXPECT_THAT(failures, ElementsAre(-1, -1, -1));
    EXPECT_EQ(fetcher->State(), TBBaseDataFetcherState::Failed);
}

}  // namespace
}  // namespace TB::Base
