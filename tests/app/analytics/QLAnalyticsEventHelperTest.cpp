/*
 * Checks which analytics services an app event reaches and how its log line reads. Events go in
 * through QLAnalyticsEventHelper, QLAnalytics, CardsAnalytics or the shell links, pass through the
 * TBAnalytics module that the fixture sets up, and are read back from the recording engine
 * analytics, the simulated Sensors service and the log. The log keeps growing during a test, so
 * the expectations search it for pieces of a line that identify one call. The module has to be
 * initialized and direct run mode switched off before events can arrive. The bucket functions are
 * pure and are tested without the fixture.
 */
#include "app/analytics/QLAnalyticsEventHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAnalytics/AnalyticsTestData.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/analytics/AnalyticsLinks.h"
#include "app/analytics/QLAnalytics.h"
#include "app/cards/CardsAnalytics.h"
#include "app/cards/CardsRegistry.h"
#include "app/cards/TrophyModuleManager.h"
#include "app/data/RuntimeDataManager.h"
#include "app/runner/AppRegistry.h"
#include "app/shell/LearningTask/LearningTaskManager.h"
#include "app/shell/ShellLinks.h"
#include "app/core/RunModes.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"

namespace TB::QL {
namespace {

// Sets up all four services, so a name missing from Receivers means the event was not routed
// there, not that the service was off.
class QLAnalyticsEventHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::TBBaseTestMode::Instance()->SetEnabled(true);  // the app logger prints in test mode
        QLLogger::Initialize();
        // In direct run mode QLAnalytics sends nothing, so it has to be off here; TearDown puts it
        // back on.
        RunModes::EditorDirectRunMode = false;
        auto data = Analytics::testing::SensorsConfigured();
        data.analyticsInformationData.mixpanelEnable = true;
        data.analyticsInformationData.mixpanelToken = "token";
        data.analyticsInformationData.appsFlyerEnabled = true;
        data.analyticsInformationData.appsFlyerAppId = "app";
        // The AppsFlyer key is read from a resource, apart from the data passed to Initialize, so
        // it is written before that call.
        WriteResource("TBAnalytics/TBAnalyticsSettings.json", R"({"appsFlyerDevKey":"key"})");
        module = std::make_unique<Analytics::TBAnalytics>();
        module->Initialize(data);
        RunFor(0.5f);  // the start event leaves the early-event queue
    }
    void TearDown() override {
        // The module is destroyed first, while the engine environment that EngineTest::TearDown
        // takes down is still there.
        module.reset();
        RunModes::EditorDirectRunMode = true;
        EngineTest::TearDown();
    }

    // The services that got `name`: "Engine", "Sensors", "Mixpanel", "AppsFlyer".
    std::vector<std::string> Receivers(const std::string& name) {
        // The order of the result is fixed by the code below, whatever order the services were
        // called in. Tests can therefore compare the whole vector, which also proves that no other
        // service got the event.
        std::vector<std::string> got;
        // Adds one entry per sent event, so an event sent twice gives "Engine" twice and fails a
        // comparison with a single entry. The Sensors loop works the same way.
        for (const auto& e : engine::RecordingAnalytics::Current()->SentEvents())
            if (e.name == name) got.push_back("Engine");
        for (const auto& e : sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents())
            if (e.eventName == name) got.push_back("Sensors");
        // Mixpanel and AppsFlyer are found by their log text, so each appears once at most,
        // however often the event was sent. The name is matched as a prefix: looking for "Event1"
        // would also find a line for "Event10".
        if (log().Contains("MixpanelAnalyticsManager</color>: Logging Event: " + name)) got.push_back("Mixpanel");
        if (log().Contains("AppsFlyerSDKHandler</color>: Logging Event: " + name)) got.push_back("AppsFlyer");
        return got;
    }

    std::unique_ptr<Analytics::TBAnalytics> module;
};

// Default covers the engine, Sensors and Mixpanel; AppsFlyer has to be asked for by its own flag.
TEST_F(QLAnalyticsEventHelperTest, TheFlagsChooseTheServices) {
    const struct {
        QLAnalyticsType flags;
        std::vector<std::string> receivers;
    } cases[] = {
        {QLAnalyticsType::Default, {"Engine", "Sensors", "Mixpanel"}},
        {QLAnalyticsType::Sensors | QLAnalyticsType::AppsFlyer, {"Sensors", "AppsFlyer"}},
        {QLAnalyticsType::Engine, {"Engine"}},
        {QLAnalyticsType::Mixpanel | QLAnalyticsType::AppsFlyer, {"Mixpanel", "AppsFlyer"}},
    };
    QLAnalyticsEventHelper helper;
    int i = 0;
    for (const auto& c : cases) {
        // Recorded events stay for the whole test, so each case needs its own name; with a shared
        // one, the receivers of case 0 would be counted again in case 1.
        const std::string name = "Event" + std::to_string(i++);
        helper.LogEvent(name, {{"A", "1"}}, c.flags);
        EXPECT_EQ(Receivers(name), c.receivers) << name;
    }
    // Calling back() on an empty vector is undefined, hence the assertion. The last event Sensors
    // got is Event1, because the flags of Event2 and Event3 leave Sensors out.
    ASSERT_FALSE(sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents().empty());
    EXPECT_EQ(sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents().back().propertiesJson, R"({"A":"1"})");
}

// Masking works by property: Account_UserId keeps its key and its place while its value becomes
// ***, and LessonId is printed as it is. An event without properties leaves two spaces between its
// braces.
TEST_F(QLAnalyticsEventHelperTest, TheLogLineShowsTheEventWithoutPersonalData) {
    QLAnalyticsEventHelper helper;
    helper.LogEvent("X", {{"A", "1"}, {"B", "2"}});
    helper.LogEvent("Bare");
    helper.LogEvent("LessonTask_Clear", {{"LessonId", "3"}, {"Account_UserId", "dev-account-0001"}});
    EXPECT_TRUE(log().Contains("LogEvent X { A : 1 , B : 2 } "));
    EXPECT_TRUE(log().Contains("LogEvent Bare {  } "));
    EXPECT_TRUE(log().Contains("LogEvent LessonTask_Clear { LessonId : 3 , Account_UserId : *** } "));
    // Searches the whole log, so the id must not turn up in a service's own line either.
    EXPECT_FALSE(log().Contains("dev-account-0001"));
}

// A one-off event leaves a stored marker under its name, and a later call that finds the marker
// sends nothing.
TEST_F(QLAnalyticsEventHelperTest, OneOffEventsGoOnceAlsoAfterARestartAndNothingGoesInDirectRunMode) {
    QLAnalytics::LogOneOffEvent("FirstOpen");
    QLAnalytics::LogOneOffEvent("FirstOpen");
    QLAnalytics::LogOneOffEvent("Other");
    // The engine and Sensors entries are counted per event, so a second sending would make this
    // vector longer.
    EXPECT_EQ(Receivers("FirstOpen"), (std::vector<std::string>{"Engine", "Sensors", "Mixpanel"}));
    EXPECT_EQ(log().Count("LogEvent FirstOpen {"), 1);
    EXPECT_EQ(log().Count("LogEvent Other {"), 1) << "another name is independent";

    // The old module has to go before the restart; the new one then starts with nothing in memory,
    // so what it knows of FirstOpen can come only from storage.
    module.reset();
    Restart();
    module = std::make_unique<Analytics::TBAnalytics>();
    module->Initialize(Analytics::testing::SensorsConfigured());
    RunFor(0.5f);
    // Must be off for the two calls below: otherwise FirstOpen would be held back by the mode and
    // not by its marker, and AfterRestart would not go out.
    RunModes::EditorDirectRunMode = false;
    // Counted after the restart as a base, so the check holds whether or not the log still has the
    // line from before it.
    const int sentBefore = log().Count("EngineAnalyticsManager</color>: Logging Event: FirstOpen");
    QLAnalytics::LogOneOffEvent("FirstOpen");
    QLAnalytics::LogOneOffEvent("AfterRestart");
    EXPECT_EQ(log().Count("EngineAnalyticsManager</color>: Logging Event: FirstOpen"), sentBefore)
        << "the marker outlives the process";
    EXPECT_EQ(log().Count("EngineAnalyticsManager</color>: Logging Event: AfterRestart"), 1);

    // Both the one-off and the plain path are tried, as the mode has to stop the two of them.
    RunModes::EditorDirectRunMode = true;
    QLAnalytics::LogOneOffEvent("Suppressed");
    QLAnalytics::LogEvent("AlsoSuppressed", {});
    EXPECT_FALSE(log().Contains("LogEvent Suppressed"));
    EXPECT_TRUE(Receivers("AlsoSuppressed").empty());
    RunModes::EditorDirectRunMode = false;
    // The mode no longer holds this call back, so an empty result shows that the earlier, silent
    // call used up the name.
    QLAnalytics::LogOneOffEvent("Suppressed");
    EXPECT_TRUE(Receivers("Suppressed").empty()) << "its marker was stored all the same";
}

// LogMyCenter goes out under the name MyCenter_Tap, so that is the name to look for.
TEST_F(QLAnalyticsEventHelperTest, CardsEventsReachSensorsDataOnly) {
    Cards::CardsAnalytics::LogCameraPromotionAllowed();
    Cards::CardsAnalytics::LogMyCenter(12);
    EXPECT_EQ(Receivers("CamAllowed"), std::vector<std::string>{"Sensors"});
    EXPECT_EQ(Receivers("MyCenter_Tap"), std::vector<std::string>{"Sensors"});
    EXPECT_TRUE(log().Contains("LogEvent CamAllowed {  } "));
}

// Numbers with a fraction are printed with two decimals (1.234 as 1.23, 4.5 as 4.50) and flags as
// True or False. ScanTimeLowSide and ScanTimeHighSide are not set here and come out as False.
TEST_F(QLAnalyticsEventHelperTest, CardsStartEventsAppendTheScanStatisticsAndListsAreBracketed) {
    Cards::ScanResultParams scans;
    scans.ScanCount = 3;
    scans.ScanTimeLow = 1.234f;
    scans.ScanTimeLowChar = "马";
    scans.ScanTimeHigh = 4.5f;
    scans.ScanTimeHideChar = "一";
    scans.ScanTimeAvg = 2.0f;
    scans.ScanSide = true;
    // Id 999999 has no name here, so CharacterName is blank and the level text ":500" has nothing
    // before its colon.
    Cards::CardsAnalytics::LogLessonStart("QRCodeUI", true, 500, 999999, scans);
    EXPECT_TRUE(log().Contains("LogEvent LessonStart { AccessPoint : QRCodeUI , CharacterID : 999999 , CharacterName :  , isFirstTime : True , "
                               "CharacterLevel : :500 , ScanCount : 3 , ScanSide : True , ScanTimeLow : 1.23 , ScanTimeLowChar : 马 , "
                               "ScanTimeLowSide : False , ScanTimeHigh : 4.50 , ScanTimeHideChar : 一 , ScanTimeHighSide : False , "
                               "ScanTimeAvg : 2.00 } "));
    Cards::CardsAnalytics::LogPracticeStart("CharacterLibrary", 200, 999999, std::nullopt);
    EXPECT_TRUE(log().Contains("LogEvent PracticeStart { AccessPoint : CharacterLibrary , CharacterID : 999999 , CharacterName :  , "
                               "CharacterLevel : :200 } "))
        << "no statistics, no scan entries";
    // The list {1, 0, 1} becomes "[1, 0, 1]"; the empty argument of LogGameEnd below leaves a
    // blank value without brackets.
    Cards::CardsAnalytics::LogHubProgress(12, {1, 0, 1});
    EXPECT_TRUE(log().Contains("LogEvent Hub_Progress { CharProgress : 12 , GroupProgress : [1, 0, 1] } "));
    Cards::CardsAnalytics::LogGameEnd("Fishing", 12, {});
    EXPECT_TRUE(log().Contains("LogEvent GameEnd { GameName : Fishing , CharProgress : 12 , CharacterLevels :  } "));
    EXPECT_EQ(Receivers("LessonStart"), std::vector<std::string>{"Sensors"});
    EXPECT_EQ(Receivers("GameEnd"), std::vector<std::string>{"Sensors"});
}

// These events depend on calls made before them, so the order of the calls is part of the test: a
// lesson's first start differs from its second, and a quit reports the activity started last.
TEST_F(QLAnalyticsEventHelperTest, LessonEventsCarryTheFirstRunAndTheLastSector) {
    // Returns the property JSON of the events with this name in the order they were sent, so index
    // 0 is the earliest.
    const auto sensorsJson = [](const std::string& name) {
        std::vector<std::string> found;
        for (const auto& e : sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents())
            if (e.eventName == name) found.push_back(e.propertiesJson);
        return found;
    };
    QLAnalytics::LogLessonStart(7, "Lesson", "1,2");
    QLAnalytics::LogLessonSectorStart(7, "Lesson", 2, "Writing_1(Clone)", -1);
    // The 3 given here comes back as LastActivity in the quit event, although LogLessonQuit is not
    // told it.
    QLAnalytics::LogActivityStart("Write", 3);
    QLAnalytics::LogLessonQuit(7, 2, "Writing_1", false, {});
    QLAnalytics::LogLessonStart(7, "Lesson", "1,2");
    const auto starts = sensorsJson("Lesson_Start");
    // Asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].find(R"("LessonFirstRun":"True")"), std::string::npos) << starts[0];
    EXPECT_NE(starts[1].find(R"("LessonFirstRun":"False")"), std::string::npos) << starts[1];
    const auto quits = sensorsJson("Lesson_Quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_NE(quits[0].find(R"("LastActivity":"3","LastSector":"Writing_1","LastCharacter":"")"), std::string::npos) << quits[0];

    // The level text holds the new proficiency and the gain: 500 before and 600 now give
    // ":600:100".
    Cards::CardsAnalytics::LogLessonEnd("Lesson", true, 999999, 500, 600);
    const auto ends = sensorsJson("LessonEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find(R"("CharacterLevel":":600:100")"), std::string::npos) << ends[0];
}

// "LessonFlow_UserType" is whatever the learning-task manager answers, not a label of its own.
TEST_F(QLAnalyticsEventHelperTest, TheUserFlowLabelIsTheLearningTaskManagers) {
    // Three events that carry the label, sent once under the normal link and once under a replaced
    // one.
    const auto events = [] {
        QLAnalytics::LogFeedNubo("Hub");
        QLAnalytics::LogStudyCenterEnter("HUB");
        QLAnalytics::LogLessonStart(3, "Lesson", "1");
    };
    // The label is put into the full expected lines, so a fixed text in either of the first two
    // events would fail on the second round.
    const auto carry = [this](const std::string& label) {
        for (const std::string line : {"LogEvent FeedNubo { From : Hub , LessonFlow_UserType : " + label + " } ",
                                       "LogEvent StudySettings_Enter { From : HUB , LessonFlow_UserType : " + label + " } ",
                                       ", LessonFlow_UserType : " + label + " } "})
            EXPECT_TRUE(log().Contains(line)) << line << log().Dump();
    };
    events();
    carry(LearningTask::LearningTaskManager::GetUserType());
    // Replaces the source of the label, so the events sent next must carry B_Other if they ask the
    // link and not a value kept from the first round.
    AnalyticsLinks::LessonFlowUserType.Fill([] { return std::string("B_Other"); });
    events();
    // Puts the app's own links back so that later tests don't get B_Other. The events are already
    // in the log, so the check after it is not affected.
    AppRegistry::FillAreaLinks();
    carry("B_Other");
}

// The module-wide counts run from a start to its end: three right answers and one wrong one give
// TotalRights 3 and TotalWrongs 1, and 45 seconds fall into the bucket "31-60 seconds".
TEST_F(QLAnalyticsEventHelperTest, AMiniGameReportsItsCountsAndTimeAtItsEnd) {
    QLAnalytics::LogMiniGameStart("Fishing", "Normal", 2, "Menu");
    for (int i = 0; i < 3; ++i) QLAnalytics::LogMiniGameInGameRight("Fishing", "Normal", 5, i);
    QLAnalytics::LogMiniGameInGameWrong("Fishing", "Normal", 5, 3);
    RunFor(45.0f, 10.0f);
    QLAnalytics::LogMiniGameInGameEnd("Fishing", "Normal", 2, 3);
    EXPECT_TRUE(log().Contains("LogEvent MiniGame_Start { GameID : Fishing , GameContext : Normal , Difficulty : 2 , EnterSource : Menu } "));
    EXPECT_TRUE(log().Contains("LogEvent MiniGame_InGame_End { GameID : Fishing , GameContext : Normal , Difficulty : 2 , Rating : 3 , "
                               "TimeSpent : 31-60 seconds , TotalRights : 3 , TotalWrongs : 1 } "));
    QLAnalytics::LogMiniGameStart("Fishing", "Normal", 2, "Menu");
    // Ends straight after the start, with no answers and no time passed, so anything but zeros
    // would be left over from the first game.
    QLAnalytics::LogMiniGameInGameEnd("Fishing", "Normal", 2, 0);
    EXPECT_TRUE(log().Contains("TimeSpent : 0-10 seconds , TotalRights : 0 , TotalWrongs : 0 } ")) << "a new start resets them";
}

// Success is looked at before cancellation: with both flags set the status is Success, with only
// the second it is Canceled, and with neither it is Fail.
TEST_F(QLAnalyticsEventHelperTest, TheSyncWaitEndsWithItsStatus) {
    const struct {
        bool success;
        bool cancelled;
        int seconds;
        const char* tail;
    } cases[] = {
        {true, true, 1, "Status : Success , WaitTime : <1 } "},
        {false, true, 5, "Status : Canceled , WaitTime : 3~5 } "},
        {false, false, 16, "Status : Fail , WaitTime : >15 } "},
    };
    // The cases share one event name and differ in the tail, so the tail is what tells their log
    // lines apart.
    for (const auto& c : cases) {
        QLAnalytics::LogWaitingScreenEnd("ReLogIn", 2, c.success, c.cancelled, c.seconds);
        EXPECT_TRUE(log().Contains(std::string("LogEvent Sync_WaitScreen_End { WaitType : ReLogIn , RetryCount : 2 , ") + c.tail)) << c.tail;
    }
}

// The groups come from a source that is asked when the event is made. They follow the fixed
// properties in the order the source gives them; the closing brace in the expected text shows that
// nothing comes after.
TEST_F(QLAnalyticsEventHelperTest, TheHubEventCarriesTheABTestGroupsLast) {
    QLAnalytics::SetABTestGroupsSource([] {
        return std::vector<std::pair<std::string, std::string>>{{"Referral", "B"}, {"NewTutorialTest", "A"}};
    });
    QLAnalytics::LogHubEnter("Normal", false, true, false, true);
    EXPECT_TRUE(log().Contains("GiftCenterActive : False , ReferralButtonActive : True , Referral : B , NewTutorialTest : A } "));
    // The source is static and would outlive this test, adding its groups to hub events of later
    // ones.
    QLAnalytics::SetABTestGroupsSource(nullptr);
}

// The character ids are joined with a comma and no space, so {3, 4} reads "3,4".
TEST_F(QLAnalyticsEventHelperTest, AResumedLessonsSkipAndQuitNameTheirCharacters) {
    QLAnalytics::LogLessonResumeSkip(9, {3, 4}, 4);
    // The quit call below has no argument for the position; the expected QuitPosition 3 is the
    // character given at this sector start.
    QLAnalytics::LogLessonSectorStart(9, "Lesson", 0, "Recap", 3);
    // With the flag true the event goes out as Lesson_Recap_Quit; with false, as in the lesson
    // test above, it is Lesson_Quit.
    QLAnalytics::LogLessonQuit(9, 0, "Recap", true, {3, 4});
    EXPECT_TRUE(log().Contains("LogEvent Lesson_Recap_Skip { LessonID : 9 , CharacterID : 3,4 , SkipPosition : 4 } "));
    EXPECT_TRUE(log().Contains("LogEvent Lesson_Recap_Quit { LessonID : 9 , CharacterID : 3,4 , QuitPosition : 3 } "));
}

// A reading aloud names the device, its connection and sound output before the attempt; its
// length is the first bound above the recording time.
TEST_F(QLAnalyticsEventHelperTest, AReadingAloudReportsTheDeviceAndTheAttemptsBoundedLength) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    QLAnalytics::LogReadCharacter(2, true, 80, 64, 12, 4.2f, 91);
    EXPECT_TRUE(log().Contains("ConnectType : Wifi , SoundDevice : Other , RecordTries : 2 , RecordPass : True , RecordVolume_1 : 80 , "
                               "RecordVolume_2 : 64 , RecordVolume_3 : 12 , RecordLength : 5 , RecordScore : 91 } "))
        << log().Dump();
    // The bounds are 2, 5, 15 and 30, and a time equal to a bound moves on to the next: 2.0 gives
    // 5 and 15.0 gives 30. From 30 seconds on the length stays 30.
    const struct {
        float seconds;
        const char* length;
    } lengths[] = {{0.0f, "2"}, {2.0f, "5"}, {14.9f, "15"}, {15.0f, "30"}, {30.0f, "30"}, {45.0f, "30"}};
    for (const auto& c : lengths) {
        QLAnalytics::LogReadCharacter(1, false, 0, 0, 0, c.seconds, 0);
        EXPECT_TRUE(log().Contains(std::string("RecordLength : ") + c.length + " , RecordScore : 0 } ")) << c.seconds;
    }
    const struct {
        engine::NetworkReachability reachability;
        const char* type;
    } connections[] = {{engine::NetworkReachability::NotReachable, "OffLine"},
                       {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "Mobile"},
                       {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "Wifi"}};
    // The connection is changed between calls, so GetConnectType must ask for it afresh and not
    // keep the first answer.
    for (const auto& c : connections) {
        engine::Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(QLAnalytics::GetConnectType(), c.type);
    }
}

// A span on a boundary belongs to the longer bucket, despite the label: 9.9 is "0-10 seconds" and
// 10 is already "11-30 seconds". In the same way 60 seconds is "1-2 minutes" and 600 is "10+
// minutes".
TEST(QLAnalyticsBucketsTest, DurationsFallIntoTheirBuckets) {
    const struct {
        double seconds;
        const char* bucket;
    } spans[] = {{0, "0-10 seconds"},   {9.9, "0-10 seconds"},  {10, "11-30 seconds"}, {29, "11-30 seconds"},
                 {30, "31-60 seconds"}, {45, "31-60 seconds"}, {60, "1-2 minutes"},   {120, "2-5 minutes"},
                 {299, "2-5 minutes"},  {300, "5-10 minutes"},  {600, "10+ minutes"},  {7200, "10+ minutes"}};
    for (const auto& c : spans) EXPECT_EQ(QLAnalytics::GetCategorizedTimeSpan(c.seconds), c.bucket) << c.seconds;
    // Waits work the other way round and include their upper bound: 3 is still "1~3" and 4 starts
    // "3~5". Zero falls into "<1" together with 1.
    const struct {
        int seconds;
        const char* bucket;
    } waits[] = {{0, "<1"}, {1, "<1"}, {2, "1~3"}, {3, "1~3"}, {4, "3~5"}, {5, "3~5"}, {6, "5~15"}, {15, "5~15"}, {16, ">15"}};
    for (const auto& c : waits) EXPECT_EQ(QLAnalytics::GetWaitTimeBucket(c.seconds), c.bucket) << c.seconds;
}

// The event needs the proficiency before and after the practice. The current one, 350, comes from
// the stored records, and the earlier one from a place that depends on the start action.
TEST_F(QLAnalyticsEventHelperTest, APracticeLeftOrFinishedIsReportedForTheCardItStartedFrom) {
    using DataManagement::RuntimeDataManager;
    // ShellLinks reaches the cards events through links, which have to be filled before the calls
    // below.
    Cards::CardsRegistry::FillLinks();
    auto data = std::make_shared<DataManagement::StorageData>();
    data->Character = std::make_shared<DataManagement::CharactersData>();
    data->Character->characterDatas = {{999999, 350, false, 1}};
    RuntimeDataManager::StorageData = data;
    auto& action = RuntimeDataManager::MainHubStartAction;

    // From the scanning screen: the record before the practice rides on the start action.
    action.SetAction(MainHubStartAction::ActionType::QRCodePractice, DataManagement::CharacterData(999999, 200, false, 1));
    // The end event adds the gain over the record on the action: 350 - 200 = 150, printed as
    // ":350:150".
    Common::ShellLinks::LogPracticeEnd();
    EXPECT_TRUE(log().Contains("LogEvent PracticeEnd { AccessPoint : QRCodeUI , CharacterID : 999999 , CharacterName :  , "
                               "CharacterLevel : :350:150 } "))
        << log().Dump();
    // From the library: the trophy manager keeps the record.
    action.SetAction(MainHubStartAction::ActionType::CharacterLibrary, 999999);
    Cards::TrophyModuleManager::Instance().LastEnterPracticeCharacterData = DataManagement::CharacterData(999999, 300, false, 1);
    // A quit gives the current level without a gain, so the earlier 300 does not show in ":350".
    Common::ShellLinks::LogPracticeQuit();
    EXPECT_TRUE(log().Contains("LogEvent PracticeQuit { AccessPoint : CharacterLibrary , CharacterID : 999999 , CharacterName :  , "
                               "CharacterLevel : :350 } "))
        << log().Dump();
    // A practice no card started (the main edition's) is not a cards event.
    action.ClearAction();
    Common::ShellLinks::LogPracticeEnd();
    // The one entry is from the scanning case above; a second would mean that the call without an
    // action was sent too.
    EXPECT_EQ(Receivers("PracticeEnd").size(), 1u);
}

}  // namespace
}  // namespace TB::QL
