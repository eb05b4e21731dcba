/*
 * Checks analytics from turning parameters into JSON up to starting the whole module, with
 * recorders in place of the engine's analytics and Sensors Data. Events logged too early fare
 * differently by service: the engine manager drops them, while the Sensors Data manager puts them
 * in a bounded static queue and sends them one by one once it is ready. Queued events therefore
 * show up only after Step or RunFor has moved time on. Results are read from the recorders and
 * from the captured log.
 */
#include "TBFramework/TBAnalytics/TBAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAnalytics/AnalyticsTestData.h"
#include "TBFramework/TBAnalytics/TBAnalyticsEventsCacher.h"
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBAnalytics/TBAnalyticsSessionTracker.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"

using namespace TB::Analytics;
using TB::Base::TBBaseRuntimeCoreData;
using TB::Base::EventAggregator::OnModuleInitializedEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;

namespace {

constexpr const char* StandByWarning = "Module has not been initialized via TBBase. This Instance will not send events.";

using TB::Analytics::testing::SensorsConfigured;

class TBAnalyticsTest : public engine::testing::EngineTest {
protected:
    static const std::vector<engine::AnalyticsSentEvent>& EngineSent() {
        return engine::RecordingAnalytics::Current()->SentEvents();
    }
    // Flattens each event to its name, plus a space and its JSON if it has parameters. An event
    // with an empty object becomes the bare name, so whole sequences can be compared as plain
    // strings.
    static std::vector<std::string> Tracked() {
        std::vector<std::string> names;
        for (const auto& e : sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents()) {
            names.push_back(e.eventName + (e.propertiesJson == "{}" ? "" : " " + e.propertiesJson));
        }
        return names;
    }
};

TEST_F(TBAnalyticsTest, ParametersBecomeOneEscapedJsonObjectWithoutTheNulls) {
    using Params = TBAnalyticsParameters;
    // The two null cases beside real values guard the commas: a skipped entry must leave no
    // separator behind, whether it stands in the middle or at the end. A null inside a collection
    // is not skipped but becomes an empty text, so the other elements keep their positions. The
    // big number does not fit in 32 bits and must come out whole.
    const struct {
        const char* name;
        Params parameters;
        const char* json;
    } cases[] = {
        {"empty", {}, "{}"},
        {"only nulls", {{"a", TBAnalyticsValue::MakeNone()}, {"b", TBAnalyticsValue::MakeNone()}}, "{}"},
        {"null between", {{"a", 1}, {"gone", TBAnalyticsValue::MakeNone()}, {"b", "x"}}, R"({"a":1,"b":"x"})"},
        {"null last", {{"a", true}, {"gone", TBAnalyticsValue::MakeNone()}}, R"({"a":true})"},
        {"scalars", {{"n", 3}, {"big", int64_t{5'000'000'000}}, {"r", 0.25}, {"f", false}}, R"({"n":3,"big":5000000000,"r":0.25,"f":false})"},
        {"escaped text and key", {{"say \"hi\"", "水\n\\\t"}}, R"({"say \"hi\"":"水\n\\\t"})"},
        {"control character", {{"c", std::string("a\x01")}}, R"({"c":"a\u0001"})"},
        {"collection as quoted texts", {{"ids", TBAnalyticsValue::Collection{1, "b", TBAnalyticsValue::MakeNone()}}}, R"({"ids":["1","b",""]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TBAnalyticsRuntimeUtils::DictionaryToJSONString(c.parameters), c.json) << c.name;
    }
    // A null dictionary gives the same empty object as an empty one.
    EXPECT_EQ(TBAnalyticsRuntimeUtils::DictionaryToJSONString(nullptr), "{}");
    // Leaving a null out is not silent: the key is named in an error line.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Null value for parameter: gone"));

    TBAnalyticsParameters into = {{"a", 1}};
    const TBAnalyticsParameters from = {{"a", 2}, {"b", 3}};
    // Key a is in both, so the 1 stays, the 2 is skipped with an error line, and only b is copied
    // over.
    TBAnalyticsRuntimeUtils::AppendParametersToDictionary(&into, &from);
    EXPECT_EQ(TBAnalyticsRuntimeUtils::DictionaryToJSONString(into), R"({"a":1,"b":3})") << "the destination's value wins";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't add parameter: a since it already exists."));
}

TEST_F(TBAnalyticsTest, EngineManagerDropsEarlyEventsAndLeavesOutNoneAndCollections) {
    EngineAnalyticsManager manager;
    // This event is lost rather than kept for later: after Initialize, the count of sent events is
    // 1, for Module alone.
    manager.LogEvent("Early", {{"a", 1}});
    EXPECT_TRUE(EngineSent().empty());

    manager.Initialize();
    // Four parameters go in and two come out. The null and the collection are each removed with
    // their own log line, and the event is still sent with the rest.
    manager.LogEvent("Module", {{"ProxyType", "Framework"},
                                {"nothing", TBAnalyticsValue::MakeNone()},
                                {"list", TBAnalyticsValue::Collection{1, "x"}},
                                {"count", 3}});
    ASSERT_EQ(EngineSent().size(), 1u);
    const engine::AnalyticsParameters expected = {{"ProxyType", std::string("Framework")}, {"count", 3}};
    EXPECT_EQ(EngineSent()[0].parameters, expected);
    EXPECT_TRUE(log().Contains("Removed Parameters: Key = nothing; Value = null; from Event: Module "));
    EXPECT_TRUE(log().Contains(R"(Removed Parameters: Key = list; Value = ["1","x"]; from Event: Module )"));

    // Makes the recorder refuse the next send, so that the manager's handling of a failed result
    // can be seen in the log.
    engine::RecordingAnalytics::Current()->SetNextResult(engine::AnalyticsResult::TooManyRequests);
    manager.LogEvent("Plain");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There was a problem logging event: Plain - TooManyRequests"));
}

TEST_F(TBAnalyticsTest, InTheEditorTheEngineManagerSendsNothingAndNamesWhatWouldBeRefused) {
    // The platform is global state, so it is set before the manager is created and put back at the
    // end. The checks in between are EXPECTs, which do not leave the test when they fail, so the
    // last line is still reached.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EngineAnalyticsManager manager;
    manager.Initialize();
    TBAnalyticsParameters ten;
    // Ten parameters, p0 to p9, are still accepted; p10 makes eleven and brings the TooManyItems
    // result, so the limit for one event is ten.
    for (int i = 0; i < 10; ++i) ten.emplace_back("p" + std::to_string(i), i);
    TBAnalyticsParameters eleven = ten;
    eleven.emplace_back("p10", 10);
    manager.LogEvent("Ten", ten);
    manager.LogEvent("Eleven", eleven);
    manager.LogEvent("Plain");
    EXPECT_TRUE(EngineSent().empty());
    EXPECT_TRUE(log().Contains("Logging Fake Event: Ten Parameters: "));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to send Eleven event (Result: 'TooManyItems')"));
    EXPECT_TRUE(log().Contains("Logging Fake Event: Plain"));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(TBAnalyticsTest, EarlySensorsDataEventsGoOutInOrderATenthOfASecondApart) {
    auto& sensors = TBAnalytics::Instance().SensorsData();
    for (int i = 1; i <= 3; ++i) sensors.LogEvent("Early" + std::to_string(i), {{"n", i}});
    sensors.StartTimedEvent("Timed");
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(TBAnalyticsEventsCacher::Count(), 3u) << "timed events are never queued";

    sensors.Initialize(SensorsConfigured());
    // The manager is initialised by now, but the queue is not yet empty. The event joins the end
    // of it instead of overtaking the three early ones.
    sensors.LogEvent("DuringDraining");
    EXPECT_TRUE(Tracked().empty()) << "the first goes one frame later";
    Step(0.01f);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{R"(Early1 {"n":1})"}));
    // Only 0.05 s have passed since the first event went out, so the second is not yet due.
    Step(0.05f);
    EXPECT_EQ(Tracked().size(), 1u) << "not before a tenth of a second";
    // Three events are left at a tenth of a second each, so half a second is enough to empty the
    // queue.
    RunFor(0.5f);
    EXPECT_EQ(Tracked(), (std::vector<std::string>{R"(Early1 {"n":1})", R"(Early2 {"n":2})", R"(Early3 {"n":3})",
                                                   "DuringDraining"}));
    sensors.LogEvent("Direct");
    EXPECT_EQ(Tracked().back(), "Direct") << "an empty queue and a ready manager send at once";
}

TEST_F(TBAnalyticsTest, SensorsDataWithoutItsAddressOrOptedOutSendsNothing) {
    SensorsDataManager unconfigured;
    // Default data holds neither the app name nor the server URL, so Initialize logs an error and
    // the manager stays uninitialised.
    unconfigured.Initialize(TBBaseRuntimeCoreData{});
    EXPECT_FALSE(unconfigured.IsInitialized());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "App Name or Server URL not set for Sensors Data, won't finish initialization."));

    engine::PlayerPrefs::SetInt(TBAnalyticsPlayerPrefs::SensorsDataOptOutKey, 1);
    SensorsDataManager optedOut;
    // The opt-out is already stored but takes effect only when Initialize reads it, so this event
    // is still queued. AfterReady is then discarded without being queued, which keeps the count at
    // 1.
    optedOut.LogEvent("BeforeReady");
    optedOut.Initialize(SensorsConfigured());
    optedOut.LogEvent("AfterReady");
    EXPECT_FALSE(optedOut.IsInitialized());
    EXPECT_EQ(TBAnalyticsEventsCacher::Count(), 1u) << "only the event before the preference was read";
    // In the draining test the first queued event leaves after one frame, so half a second without
    // any shows that draining never began here.
    RunFor(0.5f);
    EXPECT_TRUE(Tracked().empty());
}

TEST_F(TBAnalyticsTest, TheEarlyEventQueueIsBounded) {
    auto& sensors = TBAnalytics::Instance().SensorsData();
    // The queue is static, so these numbers hold only if it is empty when the test begins. Five
    // events more than the limit are logged, and the newest five are the ones dropped.
    for (std::size_t i = 0; i < TBAnalyticsEventsCacher::MaxCachedEvents + 5; ++i) sensors.LogEvent("E" + std::to_string(i));
    EXPECT_EQ(TBAnalyticsEventsCacher::Count(), TBAnalyticsEventsCacher::MaxCachedEvents);
    EXPECT_EQ(TBAnalyticsEventsCacher::DroppedCount(), 5u);
    EXPECT_EQ(TBAnalyticsEventsCacher::CachedEvents().front().EventName, "E0") << "the oldest are kept";
    // Five events were dropped but one error line was written, so a burst of early events does not
    // flood the log as well.
    EXPECT_EQ(log().Count(engine::LogType::Error, "Event cache is full"), 1) << "one line per overflow";
}

TEST_F(TBAnalyticsTest, SessionEndsAroundPauses) {
    auto module = std::make_unique<TBAnalytics>();
    module->Initialize(SensorsConfigured());
    ASSERT_NE(module->SessionTracker(), nullptr);
    auto* runtime = engine::Runtime::Current();
    RunFor(0.5f);  // the queue of the start event drains

    // Each play time is preceded by the half second already run. First pause: 0.5 + 12.2 = 12.7,
    // rounded up to 13. Second: 0.5 + 10.0 = 10.5, reported as 11 seconds and too short to record.
    // Third: 0.5 + 31.2 = 31.7, rounded up to 32 and counted from the latest resume, not from the
    // last recorded session.
    const struct {
        float playSeconds;  // after the half second that follows the last resume (or the start)
        bool endsSession;
        int duration;
    } steps[] = {
        {12.2f, true, 13},   // the first pause of a run always ends the session
        {10.0f, false, 0},   // too soon after the resume
        {31.2f, true, 32},   // 30 s or more after the resume: the seconds since it, rounded up
    };
    std::vector<std::string> expected = {"TBAppStart"};
    for (const auto& step : steps) {
        RunFor(step.playSeconds);
        runtime->SendApplicationPause(true);
        expected.push_back("TBSessionPaused");
        if (step.endsSession) expected.push_back("SessionEnd {\"Duration\":" + std::to_string(step.duration) + "}");
        // The second spent paused must not count as play time: with it, the last duration would be
        // 32.7 and round up to 33.
        RunFor(1.0f);
        runtime->SendApplicationPause(false);
        expected.push_back("TBSessionResumed");
        RunFor(0.5f);
    }
    EXPECT_EQ(Tracked(), expected);
    EXPECT_TRUE(log().Contains("Won't record session since time between the last session is too short (11 seconds)"));
    // One second takes the singular, unlike the 11 seconds in the log line above.
    EXPECT_EQ(TBAnalyticsSessionTracker::DurationText(1), "1 second");
}

TEST_F(TBAnalyticsTest, TheModuleStartsTheServicesItsRecordSwitchesOn) {
    std::vector<std::string> reports;
    // Subscribed before any module exists, so that the report cannot be missed.
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        [&](const std::string& key) { reports.push_back(key); });
    TBAnalytics::SetEnabledInBuild(true);
    // With no module created yet, Instance hands out a stand-by that logs the warning and sends
    // nothing.
    TBAnalytics& standBy = TBAnalytics::Instance();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, StandByWarning));
    standBy.EngineAnalytics().LogEvent("Dropped");

    auto data = SensorsConfigured();
    // The switch alone is not enough: without a token this service stays uninitialised and says so
    // in the log, while the others start normally.
    data.analyticsInformationData.mixpanelEnable = true;  // but without its token
    auto module = std::make_unique<TBAnalytics>();
    module->Initialize(data);
    // The initialised module has taken the stand-by's place as the shared instance.
    EXPECT_EQ(&TBAnalytics::Instance(), module.get());
    EXPECT_TRUE(module->EngineAnalytics().IsInitialized());
    EXPECT_TRUE(module->SensorsData().IsInitialized());
    EXPECT_FALSE(module->Mixpanel().IsInitialized());
    EXPECT_TRUE(log().Contains("Mixpanel's TOKEN is empty."));
    EXPECT_FALSE(module->AppsFlyer().IsInitialized()) << "switched off";
    EXPECT_TRUE(module->IsAnalyticsEnabled());
    EXPECT_TRUE(EngineSent().empty()) << "the stand-by sent nothing";
    // The report does not come from Initialize directly but some frames later, so the test runs
    // frames until it arrives.
    RunUntil([&] { return !reports.empty(); });
    EXPECT_EQ(reports, std::vector<std::string>{"TBAnalytics"}) << "once its texts are loaded";

    // After destruction Instance must not return the old pointer; it gives an uninitialised module
    // instead.
    module.reset();
    EXPECT_FALSE(TBAnalytics::Instance().IsInitialized()) << "a destroyed module is not handed out";
}

}  // namespace
