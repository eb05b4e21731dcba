#include "TBFramework/TBAnalytics/TBAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAnalytics/EngineAnalyticsManager.h"
#include "TBFramework/TBAnalytics/MixpanelAnalyticsManager.h"
#include "TBFramework/TBAnalytics/SensorsDataManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/testing/EngineTest.h"
#include "sdk/Backends.h"
#include "sdk/sensorsdata/SimulatedSensorsData.h"

using namespace TB::Analytics;
using TB::Base::EventAggregator::OnModuleInitializedEvent;
using TB::Base::EventAggregator::OnModuleLaunchedEvent;
using TB::Base::EventAggregator::TBBaseEventAggregator;

namespace {

constexpr const char* StandByWarning = "Module has not been initialized via TBBase. This Instance will not send events.";

class TBAnalyticsTest : public engine::testing::EngineTest {
protected:
    static const std::vector<engine::AnalyticsSentEvent>& EngineSent() {
        return engine::RecordingAnalytics::Current()->SentEvents();
    }
    static const std::vector<sdk::sensorsdata::SimulatedSensorsData::TrackedEvent>& SensorsData() {
        return sdk::sensorsdata::SimulatedSensorsData::Current()->TrackedEvents();
    }
    static std::vector<std::string> TrackedNames() {
        std::vector<std::string> names;
        for (const auto& e : SensorsData()) names.push_back(e.eventName);
        return names;
    }
};

TEST_F(TBAnalyticsTest, EngineManagerSendsNothingBeforeInitialize) {
    EngineAnalyticsManager manager;
    manager.LogEvent("Early");
    manager.LogEvent("Early", {{"a", 1}});
    EXPECT_TRUE(EngineSent().empty());

    manager.Initialize();
    manager.LogEvent("Late");
    ASSERT_EQ(EngineSent().size(), 1u);
    EXPECT_EQ(EngineSent()[0].name, "Late");
    EXPECT_TRUE(EngineSent()[0].parameters.empty());
}

TEST_F(TBAnalyticsTest, EngineManagerDropsNoneAndCollectionParameters) {
    EngineAnalyticsManager manager;
    manager.Initialize();
    manager.LogEvent("TBBase_ModuleProxyInitializationFailed",
                     {{"ProxyType", "Framework"},
                      {"nothing", TBAnalyticsValue::MakeNone()},
                      {"count", 3},
                      {"list", TBAnalyticsValue::Collection{1, "x"}},
                      {"big", int64_t{5'000'000'000}},
                      {"ratio", 0.5},
                      {"flag", false}});
    ASSERT_EQ(EngineSent().size(), 1u);
    const engine::AnalyticsParameters expected = {
        {"ProxyType", std::string("Framework")}, {"count", 3}, {"big", int64_t{5'000'000'000}},
        {"ratio", 0.5},                           {"flag", false},
    };
    EXPECT_EQ(EngineSent()[0].parameters, expected);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(TBAnalyticsTest, EngineManagerLogsRefusedEvents) {
    EngineAnalyticsManager manager;
    manager.Initialize();

    engine::RecordingAnalytics::Current()->SetNextResult(engine::AnalyticsResult::TooManyRequests);
    manager.LogEvent("Plain");
    engine::RecordingAnalytics::Current()->SetNextResult(engine::AnalyticsResult::InvalidData);
    manager.LogEvent("WithParameters", {{"a", 1}, {"gone", TBAnalyticsValue::MakeNone()}, {"b", "x"}});
    manager.LogEvent("Accepted");

    const auto lines = log().Lines();
    ASSERT_EQ(lines.size(), 2u) << log().Dump();
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    EXPECT_EQ(lines[0].message, "There was a problem logging event: Plain - TooManyRequests");
    EXPECT_EQ(lines[1].type, engine::LogType::Error);
    EXPECT_EQ(lines[1].message, R"(There was a problem logging event: WithParameters Parameters: {"a":1,"b":"x"} - InvalidData)");
    EXPECT_EQ(EngineSent().size(), 3u);
}

TEST_F(TBAnalyticsTest, AnInstalledEngineAnalyticsBackendGetsTheEventsAndItsResultsAreLogged) {
    struct RefusingAnalytics : engine::Analytics {
        std::vector<std::string> names;
        engine::AnalyticsResult CustomEvent(const std::string& name, const engine::AnalyticsParameters&) override {
            names.push_back(name);
            return engine::AnalyticsResult::AnalyticsDisabled;
        }
    };
    auto backend = std::make_shared<RefusingAnalytics>();
    engine::Analytics::Install(backend);
    EngineAnalyticsManager manager;
    manager.Initialize();
    manager.LogEvent("Opened");
    manager.LogEvent("Closed", {{"after", 3}});
    EXPECT_EQ(backend->names, (std::vector<std::string>{"Opened", "Closed"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There was a problem logging event: Opened - AnalyticsDisabled"));
    EXPECT_EQ(engine::RecordingAnalytics::Current(), nullptr);
}

TEST_F(TBAnalyticsTest, SensorsDataCachesUntilReadyAndFlushesInOrder) {
    SensorsDataManager manager;
    manager.LogEvent("First", {{"n", 1}});
    manager.LogEvent("Second");
    EXPECT_TRUE(SensorsData().empty());
    EXPECT_EQ(manager.CachedEventCount(), 2);

    manager.Initialize();
    EXPECT_EQ(manager.CachedEventCount(), 0);
    manager.LogEvent("Third");
    EXPECT_EQ(TrackedNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(SensorsData()[0].propertiesJson, R"({"n":1})");
    EXPECT_EQ(SensorsData()[1].propertiesJson, "{}");
}

TEST_F(TBAnalyticsTest, SensorsDataSendsEveryParameterAsOneJsonText) {
    SensorsDataManager manager;
    manager.Initialize();
    manager.LogEvent("Lesson", {{"name", "水 \"water\""},
                                {"stars", 3},
                                {"ms", int64_t{1'700'000'000'000}},
                                {"score", 0.25},
                                {"done", true},
                                {"none", TBAnalyticsValue::MakeNone()},
                                {"ids", TBAnalyticsValue::Collection{1, "b"}}});
    ASSERT_EQ(SensorsData().size(), 1u);
    EXPECT_EQ(SensorsData()[0].propertiesJson,
              R"({"name":"水 \"water\"","stars":3,"ms":1700000000000,"score":0.25,"done":true,"none":null,"ids":[1,"b"]})");
}

TEST_F(TBAnalyticsTest, SensorsDataSendsNothingWhileOptedOut) {
    SensorsDataManager manager;
    manager.SetOptedOut(true);
    manager.LogEvent("BeforeReady");
    EXPECT_EQ(manager.CachedEventCount(), 0) << "not even cached";
    manager.Initialize();
    manager.LogEvent("Ready");
    EXPECT_TRUE(SensorsData().empty());

    manager.SetOptedOut(false);
    manager.LogEvent("OptedIn");
    EXPECT_EQ(TrackedNames(), (std::vector<std::string>{"OptedIn"}));
}

TEST_F(TBAnalyticsTest, UserAndSuperPropertiesGoOutOnlyOnceTheServicesAreReady) {
    SensorsDataManager sensors;
    sensors.Login("early");
    sensors.SetUserProperties({{"kids", 1}});
    auto* backend = sdk::sensorsdata::SimulatedSensorsData::Current().get();
    EXPECT_EQ(backend->LoginId(), "");
    EXPECT_TRUE(backend->UserProperties().empty());
    sensors.Initialize();
    sensors.Login("u-1");
    sensors.SetUserProperties({{"kids", 2}});
    sensors.SetStaticSuperProperties({{"UserId", "u-1"}});
    EXPECT_EQ(backend->LoginId(), "u-1");
    EXPECT_EQ(backend->UserProperties(), std::vector<std::string>{R"({"kids":2})"});
    EXPECT_EQ(backend->SuperProperties(), std::vector<std::string>{R"({"UserId":"u-1"})"});

    MixpanelAnalyticsManager mixpanel;
    mixpanel.RegisterSuperProperty("LoggedIn", false);
    EXPECT_TRUE(mixpanel.SuperProperties().empty());
    mixpanel.Initialize();
    mixpanel.RegisterSuperProperty("LoggedIn", false);
    mixpanel.RegisterSuperProperty("LoggedIn", true);
    ASSERT_EQ(mixpanel.SuperProperties().size(), 1u);
    EXPECT_TRUE(std::get<bool>(mixpanel.SuperProperties()[0].second.value()));
}

TEST_F(TBAnalyticsTest, AnInstalledSensorsDataBackendGetsTheEventsTheManagerSends) {
    struct RecordingSensorsData : sdk::sensorsdata::SensorsData {
        std::vector<std::string> tracked;
        void Track(const std::string& eventName, const std::string& propertiesJson) override {
            tracked.push_back(eventName + " " + propertiesJson);
        }
        void Login(const std::string&) override {}
        void SetUserProperties(const std::string&) override {}
        void RegisterSuperProperties(const std::string&) override {}
    };
    auto backend = std::make_shared<RecordingSensorsData>();
    sdk::Backends::Install(backend);
    SensorsDataManager manager;
    manager.LogEvent("Cached", {{"n", 1}});
    manager.Initialize();
    manager.LogEvent("Sent");
    EXPECT_EQ(backend->tracked, (std::vector<std::string>{R"(Cached {"n":1})", "Sent {}"}));
    EXPECT_EQ(sdk::sensorsdata::SimulatedSensorsData::Current(), nullptr) << "the stand-in is out of the way";
}

TEST_F(TBAnalyticsTest, InstanceBeforeTheFrameworkWarnsOnlyWhenAnalyticsIsEnabled) {
    TBAnalytics& quiet = TBAnalytics::Instance();
    EXPECT_FALSE(log().Contains(StandByWarning));

    TBAnalytics::SetEnabledInBuild(true);
    TBAnalytics& standBy = TBAnalytics::Instance();
    EXPECT_EQ(&standBy, &quiet) << "one stand-by instance";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, StandByWarning));
    standBy.EngineAnalytics().LogEvent("Dropped");
    EXPECT_TRUE(EngineSent().empty()) << "the stand-by sends nothing";
}

TEST_F(TBAnalyticsTest, TheModuleBecomesTheInstanceAndReportsItsKey) {
    std::vector<std::string> reports;
    TBBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        [&](const std::string& key) { reports.push_back("initialized " + key); });
    TBBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Subscribe(
        [&](const std::string& key) { reports.push_back("launched " + key); });
    TBAnalytics::SetEnabledInBuild(true);

    auto module = std::make_unique<TBAnalytics>();
    EXPECT_EQ(module->GetModuleKey(), "TBAnalytics");
    module->SensorsData().LogEvent("Queued");
    module->Initialize();
    EXPECT_EQ(&TBAnalytics::Instance(), module.get());
    EXPECT_FALSE(log().Contains(StandByWarning));
    EXPECT_TRUE(module->EngineAnalytics().IsInitialized());
    EXPECT_EQ(TrackedNames(), (std::vector<std::string>{"Queued"})) << "initialising flushes the cache";
    module->Launch();
    EXPECT_EQ(reports, (std::vector<std::string>{"initialized TBAnalytics", "launched TBAnalytics"}));

    module.reset();
    EXPECT_FALSE(TBAnalytics::Instance().IsInitialized()) << "a destroyed module is not handed out";
}

}  // namespace
